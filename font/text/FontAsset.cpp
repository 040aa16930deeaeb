/*
 * Stores the settings of a named font and creates the font only when it is loaded, on the calling
 * thread or in a std::async task. The state goes from NotLoaded, through AsyncLoading for a task,
 * to Ready or Failed, and release() takes it back to NotLoaded. FontAsset registers such data with
 * the engine's asset component and copies the font out by name.
 */
#include "zlv/FontAsset.hpp"

#include "core/asset/IZelvoAsset.hpp"
#include "core/engine/EngineCore.hpp"

namespace zlv
{
	// Leaves path empty, which is what makes DefaultLoad choose the typeface.
	FontAssetData::FontAssetData(const FontMethod _method, const int32 _fontSize, const Typeface _typeface,
	                             const FontStyle _style, const Array<String>& tags)
	    : IAsset{tags}, method{_method}, fontSize{_fontSize}, typeface{_typeface}, style{_style}
	{
	}

	FontAssetData::FontAssetData(const FontMethod _method, const int32 _fontSize, const FilePathView _path,
	                             const size_t _faceIndex, const FontStyle _style, const Array<String>& tags)
	    : IAsset{tags}, method{_method}, fontSize{_fontSize}, path{_path}, faceIndex{_faceIndex}, style{_style}
	{
	}

	FontAssetData::~FontAssetData()
	{
		// A task still running uses this object: it ends before anything else goes.
		if (m_task.valid())
		{
			// Uses wait() and not get(), which would rethrow an exception from the task inside a
			// destructor.
			m_task.wait();
		}
	}

	// Loads only from NotLoaded: a Failed asset returns false without another attempt until
	// release() resets it.
	bool FontAssetData::load(const String& hint)
	{
		if (isNotLoaded())
		{
			const bool loaded = onLoad(*this, hint);
			setState(loaded ? AssetLoadState::Ready : AssetLoadState::Failed);
			return loaded;
		}

		if (isAsyncLoading())
		{
			wait();
		}

		return isReady();
	}

	void FontAssetData::loadAsync(const String& hint)
	{
		if (!isNotLoaded())
		{
			return;
		}

		// Set before the task starts; set afterwards, it could overwrite the task's own Ready or
		// Failed.
		setState(AssetLoadState::AsyncLoading);
		// The hint is copied because the caller's string may be gone when the task runs, while the
		// object is captured by pointer.
		m_task = std::async(std::launch::async, [this, hint]() {
			const bool loaded = onLoad(*this, hint);
			setState(loaded ? AssetLoadState::Ready : AssetLoadState::Failed);
		});
	}

	void FontAssetData::wait()
	{
		if (m_task.valid())
		{
			// Moving the future out leaves m_task invalid, so a second wait() returns at once;
			// get() passes on an exception thrown by onLoad.
			std::future<void> task = std::move(m_task);
			task.get();
		}
	}

	void FontAssetData::release()
	{
		if (isNotLoaded())
		{
			return;
		}

		if (isAsyncLoading())
		{
			// The task may still be writing the font, so it has to finish before onRelease touches
			// it.
			wait();
		}

		onRelease(*this);
		setState(AssetLoadState::NotLoaded);
	}

	bool FontAssetData::DefaultLoad(FontAssetData& data, const String& hint)
	{
		if (data.font)
		{
			return true;
		}

		// A path, when present, takes precedence over the typeface.
		if (!data.path.empty())
		{
			data.font = Font{data.method, data.fontSize, data.path, data.faceIndex, data.style};
		}
		else
		{
			data.font = Font{data.method, data.fontSize, data.typeface, data.style};
		}

		if (data.font.isEmpty())
		{
			return false;
		}

		data.font.preload(hint);
		return true;
	}

	void FontAssetData::DefaultRelease(FontAssetData& data)
	{
		data.font.release();
	}

	namespace
	{
		[[nodiscard]] Font Lookup(const StringView name)
		{
			// An unknown name or an asset of another class falls through to an empty font.
			if (IAsset* const asset = ZELVO_ENGINE(Asset)->getAsset(AssetType::Font, name))
			{
				if (const auto* const fontAsset = dynamic_cast<FontAssetData*>(asset))
				{
					return fontAsset->font;
				}
			}
			return Font{};
		}

		bool RegisterData(const StringView name, std::unique_ptr<FontAssetData> data)
		{
			// The registry takes the base pointer by name, not as a temporary; whatever it leaves
			// in there is destroyed on return.
			std::unique_ptr<IAsset> asset = std::move(data);
			return ZELVO_ENGINE(Asset)->registerAsset(AssetType::Font, name, asset);
		}
	}

	FontAsset::FontAsset(const StringView name) : Font{Lookup(name)} {}

	FontAsset::~FontAsset() = default;

	bool FontAsset::Register(const StringView name, const int32 fontSize, const Typeface typeface,
	                         const FontStyle style)
	{
		return RegisterData(name, std::make_unique<FontAssetData>(FontMethod::Bitmap, fontSize, typeface, style));
	}

	bool FontAsset::Register(const StringView name, const FontMethod method, const int32 fontSize,
	                         const Typeface typeface, const FontStyle style)
	{
		return RegisterData(name, std::make_unique<FontAssetData>(method, fontSize, typeface, style));
	}

	bool FontAsset::Register(const StringView name, const FontMethod method, const int32 fontSize,
	                         const FilePathView path, const size_t faceIndex, const FontStyle style)
	{
		return RegisterData(name, std::make_unique<FontAssetData>(method, fontSize, path, faceIndex, style));
	}
}

#pragma once
// Font assets: fonts registered by name and created when first needed (or ahead of time, on a task of their own).
#include <functional>
#include <future>
#include "Asset.hpp"
#include "FilePath.hpp"
#include "Font.hpp"

namespace zlv
{
	struct FontAssetData : IAsset
	{
		FontMethod method = FontMethod::Bitmap;

		int32 fontSize = 0;

		// Empty: the typeface.
		FilePath path;

		size_t faceIndex = 0;

		Typeface typeface = Typeface::Regular;

		FontStyle style = FontStyle::Default;

		// The null font while not loaded.
		Font font;

		std::function<bool(FontAssetData&, const String&)> onLoad = DefaultLoad;

		std::function<void(FontAssetData&)> onRelease = DefaultRelease;

		FontAssetData(FontMethod _method, int32 _fontSize, Typeface _typeface, FontStyle _style = FontStyle::Default,
		              const Array<String>& tags = {});

		FontAssetData(FontMethod _method, int32 _fontSize, FilePathView _path, size_t _faceIndex = 0,
		              FontStyle _style = FontStyle::Default, const Array<String>& tags = {});

		~FontAssetData() override;

		// The hint's glyphs are rendered ahead by the default loader.
		bool load(const String& hint) override;
		void loadAsync(const String& hint) override;
		void wait() override;
		void release() override;

		static bool DefaultLoad(FontAssetData& data, const String& hint);
		static void DefaultRelease(FontAssetData& data);

	private:
		std::future<void> m_task;
	};

	class FontAsset : public Font
	{
	public:
		// The registered font of that name, loading it now when it is not loaded yet; the null font for a name that
		// is not registered or is still loading in the background.
		explicit FontAsset(StringView name);

		~FontAsset() override;

		// A Bitmap font; false when the name is taken.
		static bool Register(StringView name, int32 fontSize, Typeface typeface = Typeface::Regular,
		                     FontStyle style = FontStyle::Default);

		static bool Register(StringView name, FontMethod method, int32 fontSize, Typeface typeface = Typeface::Regular,
		                     FontStyle style = FontStyle::Default);

		static bool Register(StringView name, FontMethod method, int32 fontSize, FilePathView path,
		                     size_t faceIndex = 0, FontStyle style = FontStyle::Default);

		// The registry of font assets by name: loading now or in the background (the hint's characters are
		// rendered ahead), waiting for a background load, whether loaded, releasing and forgetting.
		[[nodiscard]] static bool IsRegistered(StringView name);
		static bool Load(StringView name, const String& preloadText = U"");
		static void LoadAsync(StringView name, const String& preloadText = U"");
		static void Wait(StringView name);
		[[nodiscard]] static bool IsReady(StringView name);
		static void Release(StringView name);
		static void ReleaseAll();
		static void Unregister(StringView name);
		static void UnregisterAll();
	};
}

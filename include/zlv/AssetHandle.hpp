#pragma once
// Shared id handles for objects that an engine component owns (textures, shaders, meshes, fonts, audio).
//
// A handle class `X` derives from `AssetHandle<X>`. Its id lives in one `AssetIDWrapper` shared by every copy of the
// handle; when the last copy goes, the wrapper hands the id back to the owning component.
//
// Each handle kind specialises `AssetTraits` next to its own class, before the class is defined:
//
//     class Texture;
//     template <>
//     struct AssetTraits<Texture>
//     {
//         static constexpr StringView Name = U"Texture"; // named in the "used before engine set-up" message
//         static void ReleaseID(AssetID<AssetHandle<Texture>> id) noexcept; // component release, see below
//     };
//     using TextureID = AssetID<AssetHandle<Texture>>;
//     class Texture : public AssetHandle<Texture> { ... };
//
// `ReleaseID` runs only while the engine object exists; it must still check that the owning component's slot is not
// empty (the engine clears each slot as it destroys the components) and then call the component's release with the
// id. It is called for id 0 too, which every component ignores.
#include <compare>
#include <memory>
#include "Common.hpp"
#include "String.hpp"

namespace zlv
{
	// A 64-bit object id of one handle kind; 0 is the kind's null object.
	template <class AssetType>
	class AssetID
	{
	public:
		using value_type = uint64;

		constexpr AssetID() noexcept = default;
		constexpr explicit AssetID(value_type id) noexcept : m_value{id} {}

		[[nodiscard]] constexpr value_type value() const noexcept { return m_value; }
		[[nodiscard]] constexpr bool isNull() const noexcept { return m_value == 0; }
		[[nodiscard]] static constexpr AssetID NullAsset() noexcept { return AssetID{}; }

		friend constexpr bool operator==(AssetID, AssetID) noexcept = default;
		friend constexpr auto operator<=>(AssetID, AssetID) noexcept = default;

	private:
		value_type m_value = 0;
	};

	// Specialised once per handle kind (see the top of this file).
	template <class T>
	struct AssetTraits;

	namespace detail
	{
		// True while the engine object exists.
		[[nodiscard]] bool AssetEngineActive() noexcept;

		// Shows "`<className>` must be initialized after engine-setup. Please fix the C++ code." and ends the process.
		[[noreturn]] void AssetUsedBeforeEngine(StringView className) noexcept;
	}

	template <class AssetType>
	class AssetIDWrapper;

	template <class T>
	class AssetHandle;

	template <class T>
	class AssetIDWrapper<AssetHandle<T>>
	{
	public:
		using IDType = AssetID<AssetHandle<T>>;

		// The null id. A handle made before the engine exists has nothing to refer to: that is a programming error
		// reported to the user, not an empty handle.
		AssetIDWrapper()
		{
			if (!detail::AssetEngineActive())
			{
				detail::AssetUsedBeforeEngine(AssetTraits<T>::Name);
			}
		}

		// The id came from a component call, which already needed the engine.
		explicit AssetIDWrapper(IDType id) noexcept : m_id{id} {}

		~AssetIDWrapper()
		{
			if (detail::AssetEngineActive())
			{
				AssetTraits<T>::ReleaseID(m_id);
			}
		}

		AssetIDWrapper(const AssetIDWrapper&) = delete;
		AssetIDWrapper& operator=(const AssetIDWrapper&) = delete;

		[[nodiscard]] IDType id() const noexcept { return m_id; }

	private:
		IDType m_id;
	};

	template <class T>
	class AssetHandle
	{
	public:
		using AssetTag = AssetHandle<T>;
		using IDType = AssetID<AssetTag>;
		using IDWrapperType = AssetIDWrapper<AssetTag>;

		AssetHandle() : m_handle{std::make_shared<IDWrapperType>()} {}

		// For derived classes, after their component returned the id; the derived constructor reports the creation.
		explicit AssetHandle(IDType id) : m_handle{std::make_shared<IDWrapperType>(id)} {}

		// Copies share the wrapper. There is no move: a moved-from handle would hold no wrapper at all.
		AssetHandle(const AssetHandle&) = default;
		AssetHandle& operator=(const AssetHandle&) = default;

		virtual ~AssetHandle() = default;

		[[nodiscard]] IDType id() const noexcept { return m_handle->id(); }
		[[nodiscard]] bool isEmpty() const noexcept { return id().isNull(); }
		[[nodiscard]] explicit operator bool() const noexcept { return !isEmpty(); }

		[[nodiscard]] bool operator==(const AssetHandle& other) const noexcept { return id() == other.id(); }

		// Drops this handle's share of the id and makes it a null handle.
		void release() { m_handle = std::make_shared<IDWrapperType>(); }

		void swap(AssetHandle& other) noexcept { m_handle.swap(other.m_handle); }

	protected:
		std::shared_ptr<IDWrapperType> m_handle;
	};
}

#pragma once
// Texture handles in script frames, and the query, region and drawing rows that Texture, DynamicTexture and
// VideoTexture share.
//
// A texture handle (a table pointer and a shared pointer to its id) or a region holding one may sit in a script
// frame off its C++ alignment, while the engine's members are built with every alignment check. The handles hold no
// pointer into themselves, so each call works on a bytewise copy in aligned storage: a const member on a view that
// is never destroyed, a changing member on a copy that is moved back afterwards. Calls go through the generic
// convention, so a returned handle reaches its slot by the script type's own copy constructor.
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>
#include "script/bindings/AlignedCall.hpp"
#include "script/bindings/GenericReturn.hpp"
#include "script/bindings/Registration.hpp"
#include "script/bindings/StackGeneric.hpp"
#include "script/bindings/WaveAccess.hpp"
#include "zlv/Texture.hpp"
#include "zlv/TextureRegion.hpp"
#include "zlv/TexturedQuad.hpp"
#include "zlv/TexturedRoundRect.hpp"

namespace zlv::ScriptBinding
{
	namespace TextureAccess
	{
		// The bytes of a handle held somewhere else, at its alignment; never destroyed here.
		template <class T>
		using Bytes = AlignedBytes<T>;

		// One argument of a generic call, held at its alignment for the length of the call. It is built where it is
		// used, as a temporary of the call's own expression, and never copied: a copy of the holder would be a copy
		// of some other type's bytes, which the optimiser may take to say nothing about the argument read back from
		// it (it did: the release build dropped the reads and passed whatever the stack held). Plain data is held as
		// a value of its own type, filled bytewise; a handle as its bytes, never destroyed here.
		template <class A>
		class Argument
		{
			using T = std::remove_cvref_t<A>;
			static constexpr bool Plain = std::is_trivially_copyable_v<T>;
			using Storage = std::conditional_t<Plain, T, Bytes<T>>;

		public:
			Argument(asIScriptGeneric* generic, const asUINT index) : m_storage{Fill(generic, index)} {}

			// The argument at `at` in the script's argument block: an object as the pointer there.
			explicit Argument(const unsigned char* at) : m_storage{Fill(SourceAt(at))} {}

			Argument(const Argument&) = delete;
			Argument& operator=(const Argument&) = delete;

			[[nodiscard]] A get() noexcept
			{
				if constexpr (Plain)
				{
					return m_storage;
				}
				else
				{
					return m_storage.get();
				}
			}

		private:
			[[nodiscard]] static const void* SourceAt(const unsigned char* at) noexcept
			{
				if constexpr (std::is_class_v<T>)
				{
					const void* object;
					std::memcpy(&object, at, sizeof(object));
					return object;
				}
				else
				{
					return at;
				}
			}

			[[nodiscard]] static Storage Fill(asIScriptGeneric* generic, const asUINT index) noexcept
			{
				return Fill(std::is_class_v<T> ? generic->GetArgObject(index) : generic->GetAddressOfArg(index));
			}

			[[nodiscard]] static Storage Fill(const void* source) noexcept
			{
				if constexpr (Plain)
				{
					T value;
					std::memcpy(static_cast<void*>(&value), source, sizeof(T));
					return value;
				}
				else
				{
					return Storage{source};
				}
			}

			Storage m_storage;
		};

		// The script passes a bool where the engine takes its scale-up flag.
		template <>
		class Argument<AllowScaleUp>
		{
		public:
			Argument(asIScriptGeneric* generic, const asUINT index) : m_value{generic->GetArgByte(index) != 0} {}

			explicit Argument(const unsigned char* at) : m_value{*at != 0} {}

			[[nodiscard]] AllowScaleUp get() const noexcept { return AllowScaleUp{m_value}; }

		private:
			bool m_value;
		};

		// A script enumeration holds any integer: a description outside the five is taken as Unmipped.
		[[nodiscard]] inline TextureDesc DescOf(const int32 value) noexcept
		{
			return ((0 <= value) && (value <= static_cast<int32>(TextureDesc::SDF))) ? static_cast<TextureDesc>(value)
			                                                                        : TextureDesc::Unmipped;
		}

		template <>
		class Argument<TextureDesc>
		{
		public:
			Argument(asIScriptGeneric* generic, const asUINT index)
			    : m_value{DescOf(static_cast<int32>(generic->GetArgDWord(index)))}
			{
			}

			explicit Argument(const unsigned char* at) : m_value{DescOf(Word(at))} {}

			[[nodiscard]] TextureDesc get() const noexcept { return m_value; }

		private:
			[[nodiscard]] static int32 Word(const unsigned char* at) noexcept
			{
				int32 value;
				std::memcpy(&value, at, sizeof(value));
				return value;
			}

			TextureDesc m_value;
		};

		// The words an argument takes in the script's block: the script's bool for the scale-up flag, the rest as
		// their C++ type says.
		template <class A>
		constexpr size_t Words()
		{
			if constexpr (std::is_same_v<std::remove_cvref_t<A>, AllowScaleUp>)
			{
				return 1;
			}
			else
			{
				return StackGeneric::Words<A>();
			}
		}

		template <size_t I, class... A>
		constexpr size_t Offset()
		{
			constexpr size_t words[] = {Words<A>()..., 0};
			return StackGeneric::WordsBefore(words, I);
		}

		// The 64-bit id of a handle held anywhere.
		[[nodiscard]] inline uint64 IdOf(const void* handle) noexcept
		{
			Bytes<Texture> texture(handle);
			return texture.get().id().value();
		}

		template <class R, class Self, class Invoke>
		void Return(asIScriptGeneric* generic, Self& self, void* original, Invoke&& invoke)
		{
			if constexpr (std::is_reference_v<R>)
			{
				// A field of the object is the same field of the script's object, not of the aligned copy; anything
				// else (the current frame of a video) is handed on as it is.
				const auto field = reinterpret_cast<std::uintptr_t>(&invoke());
				const auto base = reinterpret_cast<std::uintptr_t>(&self);
				if ((base <= field) && (field < base + sizeof(Self)))
				{
					generic->SetReturnAddress(static_cast<unsigned char*>(original) + (field - base));
				}
				else
				{
					generic->SetReturnAddress(reinterpret_cast<void*>(field));
				}
			}
			else
			{
				detail::GenericReturn<R>(generic, std::forward<Invoke>(invoke));
			}
		}

		// The object and the arguments are read off the generic object and the argument block in place
		// (StackGeneric.hpp, which checks the fields once against the interface, and asks the interface instead when
		// they differ); plain data comes back in the library's slot, anything else through the interface.
		template <class C, class R, class... A, size_t... I, class M>
		void InvokeConst(asIScriptGeneric* generic, M member, std::index_sequence<I...>)
		{
			using StackGeneric::Returned;
			constexpr bool InSlot = !std::is_reference_v<R> && (StackGeneric::ReturnedAs<R> != Returned::Nothing);
			const StackGeneric::Frame<(sizeof...(A) != 0), InSlot ? StackGeneric::ReturnedAs<R> : Returned::Nothing> frame(
			    generic);
			void* original = frame.object();
			Bytes<C> self(original);
			if (!frame.inPlace())
			{
				Return<R>(generic, self.get(), original, [&]() -> R {
					return (self.get().*member)(Argument<A>(generic, static_cast<asUINT>(I)).get()...);
				});
				return;
			}
			[[maybe_unused]] const unsigned char* block = frame.arguments();
			// The arguments live until the member returns (temporaries of the full expression).
			if constexpr (InSlot)
			{
				const R result = (self.get().*member)(Argument<A>(block + 4 * Offset<I, A...>()).get()...);
				std::memcpy(frame.value(), static_cast<const void*>(&result), sizeof(R));
			}
			else
			{
				Return<R>(generic, self.get(), original, [&]() -> R {
					return (self.get().*member)(Argument<A>(block + 4 * Offset<I, A...>()).get()...);
				});
			}
		}

		template <class C, class R, class... A, size_t... I, class M>
		void InvokeChanging(asIScriptGeneric* generic, M member, std::index_sequence<I...>)
		{
			AlignedInPlace<C> self(static_cast<C*>(generic->GetObject()));
			if constexpr (std::is_void_v<R>)
			{
				(self.get().*member)(Argument<A>(generic, static_cast<asUINT>(I)).get()...);
			}
			else
			{
				static_assert(!std::is_reference_v<R> && !std::is_class_v<R>, "changing members here return scalars");
				const R result = (self.get().*member)(Argument<A>(generic, static_cast<asUINT>(I)).get()...);
				new (generic->GetAddressOfReturnLocation()) R(result);
			}
		}

		template <auto Member>
		struct Call;

		template <class C, class R, class... A, bool NoThrow, R (C::*Member)(A...) const noexcept(NoThrow)>
		struct Call<Member>
		{
			static void Run(asIScriptGeneric* generic)
			{
				InvokeConst<C, R, A...>(generic, Member, std::index_sequence_for<A...>{});
			}
		};

		template <class C, class R, class... A, bool NoThrow, R (C::*Member)(A...) noexcept(NoThrow)>
		struct Call<Member>
		{
			static void Run(asIScriptGeneric* generic)
			{
				InvokeChanging<C, R, A...>(generic, Member, std::index_sequence_for<A...>{});
			}
		};

		// ---- Behaviours of handle-holding values (asCALL_CDECL_OBJLAST) ----

		template <class T>
		void DefaultConstruct(void* memory)
		{
			MoveInto(T{}, memory);
		}

		template <class T>
		void CopyConstruct(const T& other, void* memory)
		{
			Bytes<T> source(&other);
			MoveInto(T{source.get()}, memory);
		}

		template <class T, class... A, size_t... I>
		void ConstructFrom(asIScriptGeneric* generic, std::index_sequence<I...>)
		{
			MoveInto(T(Argument<A>(generic, static_cast<asUINT>(I)).get()...), generic->GetObject());
		}

		template <class T, class... A>
		void Construct(asIScriptGeneric* generic)
		{
			ConstructFrom<T, A...>(generic, std::index_sequence_for<A...>{});
		}

		template <class T>
		void Destruct(T* self)
		{
			DestroyInPlace(self);
		}

		template <class T>
		T& Assign(const T& other, T* self)
		{
			Bytes<T> source(&other);
			{
				AlignedInPlace<T> target(self);
				target.get() = source.get();
			}
			return *self;
		}

		template <class T>
		void Swap(T& other, T* self)
		{
			AlignedInPlace<T> a(self);
			AlignedInPlace<T> b(&other);
			std::swap(a.get(), b.get());
		}
	}

	// The generic entry of an engine member called on an aligned copy of the object.
	template <auto Member>
	[[nodiscard]] asSFuncPtr HandleMethod()
	{
		return asFUNCTION((TextureAccess::Call<Member>::Run));
	}

	// Behaviour and assignment rows of a value type holding a texture handle.
	template <class T>
	[[nodiscard]] asSFuncPtr HandleDefaultConstructor()
	{
		return asFUNCTIONPR(TextureAccess::DefaultConstruct<T>, (void*), void);
	}
	template <class T>
	[[nodiscard]] asSFuncPtr HandleCopyConstructor()
	{
		return asFUNCTIONPR(TextureAccess::CopyConstruct<T>, (const T&, void*), void);
	}
	// The engine constructor T(A...) with the arguments held aligned (asCALL_GENERIC).
	template <class T, class... A>
	[[nodiscard]] asSFuncPtr HandleConstructor()
	{
		return asFUNCTION((TextureAccess::Construct<T, A...>));
	}
	template <class T>
	[[nodiscard]] asSFuncPtr HandleDestructor()
	{
		return asFUNCTIONPR(TextureAccess::Destruct<T>, (T*), void);
	}
	template <class T>
	[[nodiscard]] asSFuncPtr HandleAssignment()
	{
		return asFUNCTIONPR(TextureAccess::Assign<T>, (const T&, T*), T&);
	}
	template <class T>
	[[nodiscard]] asSFuncPtr HandleSwap()
	{
		return asFUNCTIONPR(TextureAccess::Swap<T>, (T&, T*), void);
	}

	// The query, region and drawing rows of a texture-like type `object`, bound to the members of `C` (Texture for
	// Texture and DynamicTexture, VideoTexture for its own). `textureOnly` adds the three queries only a texture has.
	// The rows that return regions and textured shapes come last (from "TextureRegion opCall(...)" on).
	template <class C>
	void AppendTextureRows(std::vector<Row>& rows, const char* object, const bool textureOnly)
	{
		constexpr asDWORD G = asCALL_GENERIC;
		const auto add = [&](const char* declaration, const asSFuncPtr& function) {
			rows.push_back(Method(object, declaration, function, G));
		};
#define ZLV_TEXTURE_MEMBER(name, R, params) HandleMethod<static_cast<R(C::*) params const>(&C::name)>()
		add("int32 width() const", ZLV_TEXTURE_MEMBER(width, int32, ()));
		add("int32 height() const", ZLV_TEXTURE_MEMBER(height, int32, ()));
		add("Point size() const", ZLV_TEXTURE_MEMBER(size, Point, ()));
		add("bool isMipped() const", ZLV_TEXTURE_MEMBER(isMipped, bool, ()));
		if (textureOnly)
		{
			if constexpr (std::is_same_v<C, Texture>)
			{
				add("bool srgbSampling() const", ZLV_TEXTURE_MEMBER(srgbSampling, bool, ()));
				add("bool isSDF() const", ZLV_TEXTURE_MEMBER(isSDF, bool, ()));
				add("bool hasDepth() const", ZLV_TEXTURE_MEMBER(hasDepth, bool, ()));
			}
		}
		add("Rect region(int32, int32) const", ZLV_TEXTURE_MEMBER(region, Rect, (int32, int32)));
		add("Rect region(Point = Point(0, 0)) const", ZLV_TEXTURE_MEMBER(region, Rect, (Point)));
		add("RectF region(double, double) const", ZLV_TEXTURE_MEMBER(region, RectF, (double, double)));
		add("RectF region(Vec2) const", ZLV_TEXTURE_MEMBER(region, RectF, (Vec2)));
		add("RectF regionAt(double, double) const", ZLV_TEXTURE_MEMBER(regionAt, RectF, (double, double)));
		add("RectF regionAt(Vec2) const", ZLV_TEXTURE_MEMBER(regionAt, RectF, (Vec2)));
		using CF = const ColorF&;
		add("RectF draw(const ColorF& in color = Palette::White) const", ZLV_TEXTURE_MEMBER(draw, RectF, (CF)));
		add("RectF draw(const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const",
		    ZLV_TEXTURE_MEMBER(draw, RectF, (CF, CF, CF, CF)));
		add("RectF draw(double x, double y, const ColorF& in color = Palette::White) const",
		    ZLV_TEXTURE_MEMBER(draw, RectF, (double, double, CF)));
		add("RectF draw(double x, double y, const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const",
		    ZLV_TEXTURE_MEMBER(draw, RectF, (double, double, CF, CF, CF, CF)));
		add("RectF draw(const Vec2& in, const ColorF& in color = Palette::White) const",
		    ZLV_TEXTURE_MEMBER(draw, RectF, (const Vec2&, CF)));
		add("RectF draw(const Vec2& in, const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const",
		    ZLV_TEXTURE_MEMBER(draw, RectF, (const Vec2&, CF, CF, CF, CF)));
		add("RectF drawAt(double x, double y, const ColorF& in color = Palette::White) const",
		    ZLV_TEXTURE_MEMBER(drawAt, RectF, (double, double, CF)));
		add("RectF drawAt(double x, double y, const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) "
		    "const",
		    ZLV_TEXTURE_MEMBER(drawAt, RectF, (double, double, CF, CF, CF, CF)));
		add("RectF drawAt(const Vec2& in, const ColorF& in color = Palette::White) const",
		    ZLV_TEXTURE_MEMBER(drawAt, RectF, (const Vec2&, CF)));
		add("RectF drawAt(const Vec2& in, const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const",
		    ZLV_TEXTURE_MEMBER(drawAt, RectF, (const Vec2&, CF, CF, CF, CF)));
		add("RectF drawClipped(double x, double y, const RectF& in, const ColorF& in color = Palette::White) const",
		    ZLV_TEXTURE_MEMBER(drawClipped, RectF, (double, double, const RectF&, CF)));
		add("RectF drawClipped(const Vec2& in, const RectF& in, const ColorF& in color = Palette::White) const",
		    ZLV_TEXTURE_MEMBER(drawClipped, RectF, (const Vec2&, const RectF&, CF)));
		add("RectF drawAtClipped(double x, double y, const RectF& in, const ColorF& in color = Palette::White) const",
		    ZLV_TEXTURE_MEMBER(drawAtClipped, RectF, (double, double, const RectF&, CF)));
		add("RectF drawAtClipped(const Vec2& in, const RectF& in, const ColorF& in color = Palette::White) const",
		    ZLV_TEXTURE_MEMBER(drawAtClipped, RectF, (const Vec2&, const RectF&, CF)));

		using TR = TextureRegion;
		add("TextureRegion opCall(double, double, double, double) const",
		    ZLV_TEXTURE_MEMBER(operator(), TR, (double, double, double, double)));
		add("TextureRegion opCall(const Vec2& in, double, double) const",
		    ZLV_TEXTURE_MEMBER(operator(), TR, (const Vec2&, double, double)));
		add("TextureRegion opCall(double, double, double) const",
		    ZLV_TEXTURE_MEMBER(operator(), TR, (double, double, double)));
		add("TextureRegion opCall(double, double, const Vec2& in) const",
		    ZLV_TEXTURE_MEMBER(operator(), TR, (double, double, const Vec2&)));
		add("TextureRegion opCall(const Vec2& in, const Vec2& in) const",
		    ZLV_TEXTURE_MEMBER(operator(), TR, (const Vec2&, const Vec2&)));
		add("TextureRegion opCall(const RectF& in) const", ZLV_TEXTURE_MEMBER(operator(), TR, (const RectF&)));
		add("TextureRegion uv(double, double, double, double) const",
		    ZLV_TEXTURE_MEMBER(uv, TR, (double, double, double, double)));
		add("TextureRegion uv(const RectF& in) const", ZLV_TEXTURE_MEMBER(uv, TR, (const RectF&)));
		add("TextureRegion mirrored() const", ZLV_TEXTURE_MEMBER(mirrored, TR, ()));
		add("TextureRegion mirrored(bool) const", ZLV_TEXTURE_MEMBER(mirrored, TR, (bool)));
		add("TextureRegion flipped() const", ZLV_TEXTURE_MEMBER(flipped, TR, ()));
		add("TextureRegion flipped(bool) const", ZLV_TEXTURE_MEMBER(flipped, TR, (bool)));
		add("TextureRegion scaled(double) const", ZLV_TEXTURE_MEMBER(scaled, TR, (double)));
		add("TextureRegion scaled(double, double) const", ZLV_TEXTURE_MEMBER(scaled, TR, (double, double)));
		add("TextureRegion scaled(Vec2) const", ZLV_TEXTURE_MEMBER(scaled, TR, (Vec2)));
		add("TextureRegion resized(double) const", ZLV_TEXTURE_MEMBER(resized, TR, (double)));
		add("TextureRegion resized(double, double) const", ZLV_TEXTURE_MEMBER(resized, TR, (double, double)));
		add("TextureRegion resized(Vec2) const", ZLV_TEXTURE_MEMBER(resized, TR, (Vec2)));
		add("TextureRegion repeated(double, double) const", ZLV_TEXTURE_MEMBER(repeated, TR, (double, double)));
		add("TextureRegion repeated(Vec2) const", ZLV_TEXTURE_MEMBER(repeated, TR, (Vec2)));
		add("TextureRegion mapped(double, double) const", ZLV_TEXTURE_MEMBER(mapped, TR, (double, double)));
		add("TextureRegion mapped(Vec2) const", ZLV_TEXTURE_MEMBER(mapped, TR, (Vec2)));
		add("TextureRegion fitted(double, double, bool scaleUp = AllowScaleUp::Yes) const",
		    ZLV_TEXTURE_MEMBER(fitted, TR, (double, double, AllowScaleUp)));
		add("TextureRegion fitted(const Vec2& in, bool scaleUp = AllowScaleUp::Yes) const",
		    ZLV_TEXTURE_MEMBER(fitted, TR, (const Vec2&, AllowScaleUp)));
		add("TexturedQuad rotated(double) const", ZLV_TEXTURE_MEMBER(rotated, TexturedQuad, (double)));
		add("TexturedQuad rotatedAt(double, double, double) const",
		    ZLV_TEXTURE_MEMBER(rotatedAt, TexturedQuad, (double, double, double)));
		add("TexturedQuad rotatedAt(const Vec2& in, double) const",
		    ZLV_TEXTURE_MEMBER(rotatedAt, TexturedQuad, (const Vec2&, double)));
		add("TexturedRoundRect rounded(double) const", ZLV_TEXTURE_MEMBER(rounded, TexturedRoundRect, (double)));
		add("TexturedRoundRect rounded(double, double, double, double, double) const",
		    ZLV_TEXTURE_MEMBER(rounded, TexturedRoundRect, (double, double, double, double, double)));
#undef ZLV_TEXTURE_MEMBER
	}
}

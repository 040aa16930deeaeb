#pragma once
// Values that hold a shared handle (a texture, a region or textured shape holding one, a video), called on aligned
// views of their bytes.
//
// Such a value (a table pointer and a shared pointer to its id, say) may sit in a script frame off its C++
// alignment, while the engine's members are built with every alignment check. The values hold no pointer into
// themselves, so each call works on a bytewise copy in aligned storage: a const member on a view that is never
// destroyed, a changing member on a copy that is moved back afterwards. Calls go through the generic convention, so a
// returned handle reaches its slot by the script type's own copy constructor.
//
// A type's members are called this way when its CallPath is Aligned and it is not bytewise-copyable, and so is a
// member of any type that takes or returns such a value (ClassRows.hpp chooses).
#include <cstdint>
#include <cstring>
#include <new>
#include <tuple>
#include <type_traits>
#include <utility>
#include "script/bindings/AlignedCall.hpp"
#include "script/bindings/GenericReturn.hpp"
#include "script/bindings/Registration.hpp"
#include "script/bindings/Signature.hpp"
#include "script/bindings/StackGeneric.hpp"
#include "script/bindings/WaveAccess.hpp"
#include "zlv/Image.hpp"
#include "zlv/TextureDesc.hpp"

namespace zlv::ScriptBinding
{
	// A value on the Aligned path that holds a handle: its rows go through this header.
	template <class T>
	constexpr bool HeldByHandle = (CallPathOf<T> == CallPath::Aligned) && !std::is_trivially_copyable_v<T>;

	namespace detail
	{
		template <class Arguments>
		struct AnyHeld;

		template <class... A>
		struct AnyHeld<std::tuple<A...>>
		{
			static constexpr bool value = (HeldByHandle<std::remove_cvref_t<A>> || ...);
		};
	}

	// A function that takes or returns a value holding a handle.
	template <class F>
	constexpr bool PassesHeldValues = HeldByHandle<std::remove_cvref_t<typename Signature<F>::Result>> ||
	                                  detail::AnyHeld<typename Signature<F>::Arguments>::value;

	namespace HeldAccess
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

		// T(A...) built in aligned memory from the held arguments and moved into the script's memory.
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

		// swap of two values in the script's storage, worked on in aligned storage (opAssign is AssignAligned).
		template <class T>
		void Swap(T& other, T* self)
		{
			AlignedInPlace<T> a(self);
			AlignedInPlace<T> b(&other);
			std::swap(a.get(), b.get());
		}
	}

	// The generic entry of an engine member called on an aligned copy of the object (the member of this exact type).
	template <class F, F Member>
	[[nodiscard]] EntryPoint HeldMethodEntry()
	{
		return EntryPointOf(&HeldAccess::Call<Member>::Run);
	}

	template <class F, F Member>
	[[nodiscard]] asSFuncPtr HeldMethod()
	{
		return LibraryPointer(HeldMethodEntry<F, Member>());
	}

	// The engine constructor T(A...) with the arguments held aligned (asCALL_GENERIC).
	template <class T, class... A>
	[[nodiscard]] EntryPoint HeldConstructorEntry()
	{
		return EntryPointOf(&HeldAccess::Construct<T, A...>);
	}

	template <class T, class... A>
	[[nodiscard]] asSFuncPtr HeldConstructor()
	{
		return LibraryPointer(HeldConstructorEntry<T, A...>());
	}
}

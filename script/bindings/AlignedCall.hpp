#pragma once
// Members of engine objects that live in script frames. The script library lays a frame out in 4-byte steps, so an
// object there (a Stopwatch, a clock) or a value passed by reference (a Duration) may sit at an address its C++ type
// would not choose. The engine's own members are built with every sanitizer check, so they are called on aligned
// copies: the object is copied out, the member runs on the copy, and the copy's state is written back (also after
// a const member: some readings bring a stored count up to date).
//
//   Method("Stopwatch", "int64 us64() const", AlignedMethod<&Stopwatch::us64>(), asCALL_CDECL_OBJLAST)
//
// Only for bytewise-copyable types.
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>
#include "script/bindings/Registration.hpp"

namespace zlv::ScriptBinding
{
	// An aligned copy of a bytewise-copyable object held somewhere else.
	template <class T>
	class AlignedCopy
	{
	public:
		static_assert(std::is_trivially_copyable_v<T>, "aligned copies are made bytewise");

		explicit AlignedCopy(const void* source) noexcept { std::memcpy(m_bytes, source, sizeof(T)); }

		[[nodiscard]] T& get() noexcept { return *std::launder(reinterpret_cast<T*>(m_bytes)); }

		void writeTo(void* target) const noexcept { std::memcpy(target, m_bytes, sizeof(T)); }

	private:
		alignas(T) unsigned char m_bytes[sizeof(T)];
	};

	namespace detail
	{
		// A class argument becomes an aligned copy (it may lie in a script frame); anything else passes as it is.
		template <class A>
		std::remove_cvref_t<A> AlignedArgument(const std::remove_cvref_t<A>& argument)
		{
			using T = std::remove_cvref_t<A>;
			if constexpr (std::is_class_v<T>)
			{
				AlignedCopy<T> copy(&argument);
				return T(copy.get());
			}
			else
			{
				return argument;
			}
		}

		template <class C, class R, class Invoke>
		R CallOnCopy(C* self, Invoke&& invoke)
		{
			AlignedCopy<C> copy(self);
			if constexpr (std::is_void_v<R>)
			{
				invoke(copy.get());
				copy.writeTo(self);
			}
			else
			{
				// Built here first, then moved into the script's return slot.
				R result = invoke(copy.get());
				copy.writeTo(self);
				return R(std::move(result));
			}
		}

		template <auto Member>
		struct AlignedMember;

		template <class C, class R, class... A, bool NoThrow, R (C::*Member)(A...) const noexcept(NoThrow)>
		struct AlignedMember<Member>
		{
			static R Call(A... args, C* self)
			{
				return CallOnCopy<C, R>(self,
				                        [&](C& object) -> R { return (object.*Member)(AlignedArgument<A>(args)...); });
			}
		};

		template <class C, class R, class... A, bool NoThrow, R (C::*Member)(A...) noexcept(NoThrow)>
		struct AlignedMember<Member>
		{
			static R Call(A... args, C* self)
			{
				return CallOnCopy<C, R>(self,
				                        [&](C& object) -> R { return (object.*Member)(AlignedArgument<A>(args)...); });
			}
		};

		template <class T, class... Args>
		void AlignedConstruct(Args... args, void* memory)
		{
			alignas(T) unsigned char bytes[sizeof(T)];
			T* object = new (bytes) T(AlignedArgument<Args>(args)...);
			std::memcpy(memory, static_cast<const void*>(object), sizeof(T));
		}
	}

	// The entry of a member called on an aligned copy of the object (asCALL_CDECL_OBJLAST).
	template <auto Member>
	[[nodiscard]] asSFuncPtr AlignedMethod()
	{
		return asFUNCTION((detail::AlignedMember<Member>::Call));
	}

	// A constructor that builds the object in aligned memory and copies it into place (asCALL_CDECL_OBJLAST).
	template <class T, class... Args>
	[[nodiscard]] asSFuncPtr AlignedConstructor()
	{
		return asFUNCTIONPR((detail::AlignedConstruct<T, Args...>), (Args..., void*), void);
	}
}

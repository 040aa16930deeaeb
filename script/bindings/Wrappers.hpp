#pragma once
// The wrapper families every value type needs, written once. Each maker returns the entry for a row, typed with
// asFUNCTIONPR so that the registered signature is the wrapper's exact one:
//
//   Behaviour("Vec2", asBEHAVE_CONSTRUCT, "void f()", DefaultConstructor<Vec2>(), asCALL_CDECL_OBJLAST),
//   Behaviour("Vec2", asBEHAVE_CONSTRUCT, "void f(double, double)", Constructor<Vec2, double, double>(),
//             asCALL_CDECL_OBJLAST),
//   Behaviour("Vec2", asBEHAVE_LIST_CONSTRUCT, "void f(const double& in) {double, double}", ListConstructor<Vec2>(),
//             asCALL_CDECL_OBJLAST),
//   Method("Vec2", "bool opEquals(const Vec2& in) const", EqualsMethod<Vec2>(), asCALL_CDECL_OBJLAST),
//
// All of them take the object last (asCALL_CDECL_OBJLAST).
#include <cstring>
#include <new>
#include <type_traits>
#include "script/bindings/Registration.hpp"

namespace zlv::ScriptBinding
{
	template <class T>
	void DefaultConstruct(void* memory)
	{
		new (memory) T();
	}

	template <class T>
	void CopyConstruct(const T& other, void* memory)
	{
		new (memory) T(other);
	}

	template <class T>
	void Destruct(T* self)
	{
		self->~T();
	}

	template <class T>
	T& Assign(const T& other, T* self)
	{
		*self = other;
		return *self;
	}

	template <class T>
	bool Equals(const T& other, const T* self)
	{
		return (*self == other);
	}

	// Construction from arguments: T(args...).
	template <class T, class... Args>
	struct Construct
	{
		static void Call(Args... args, void* memory)
		{
			new (memory) T(args...);
		}
	};

	// A list constructor whose pattern lists T's members in order ("{double, double}" for Vec2): the script engine
	// hands over the values packed as T holds them, so the bytes are T's.
	template <class T>
	void ListConstruct(const void* list, void* memory)
	{
		static_assert(std::is_trivially_copyable_v<T>, "a list constructor by copy needs bytewise-copyable data");
		new (memory) T();
		std::memcpy(memory, list, sizeof(T));
	}

	template <class T>
	[[nodiscard]] asSFuncPtr DefaultConstructor()
	{
		return asFUNCTIONPR(DefaultConstruct<T>, (void*), void);
	}

	template <class T>
	[[nodiscard]] asSFuncPtr CopyConstructor()
	{
		return asFUNCTIONPR(CopyConstruct<T>, (const T&, void*), void);
	}

	template <class T, class... Args>
	[[nodiscard]] asSFuncPtr Constructor()
	{
		using Entry = Construct<T, Args...>;
		return asFUNCTIONPR(Entry::Call, (Args..., void*), void);
	}

	template <class T>
	[[nodiscard]] asSFuncPtr Destructor()
	{
		return asFUNCTIONPR(Destruct<T>, (T*), void);
	}

	template <class T>
	[[nodiscard]] asSFuncPtr AssignMethod()
	{
		return asFUNCTIONPR(Assign<T>, (const T&, T*), T&);
	}

	template <class T>
	[[nodiscard]] asSFuncPtr EqualsMethod()
	{
		return asFUNCTIONPR(Equals<T>, (const T&, const T*), bool);
	}

	template <class T>
	[[nodiscard]] asSFuncPtr ListConstructor()
	{
		return asFUNCTIONPR(ListConstruct<T>, (const void*, void*), void);
	}

	// Raises a script exception with this text on the running script (catchable); without a running script nothing
	// happens and the wrapper just returns its zero value.
	void RaiseScriptException(const char* text);
}

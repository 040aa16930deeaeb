#pragma once
// The rows of one bound type, the type named once (as `class_<T>` does in pybind11):
//
//   const ClassRows<Rect> rect{"Rect"};
//   rect.property("int32 x", offsetof(Rect, x)),
//   rect.constructor<int32, int32>("void f(int32 w, int32 h)"),
//   rect.method<&Rect::area>("int32 area() const"),
//   rect.method<bool (Rect::*)(const Circle&) const, &Rect::intersects>("bool intersects(const Circle& in) const"),
//   rect.method<&Rect_shearedY>("Quad shearedY(double) const"),   // a wrapper taking the object last
//
// A row says its declaration and its C++ entry; how the entry is called follows from the type's CallPath
// (Registration.hpp, beside its layout), never from the row. On the Aligned path a value that holds a shared handle
// is called through HeldCall.hpp. A C++ entry whose type does not fit its form (a member of another class, an
// object-last wrapper whose last parameter is not the object) does not compile. Free functions go the same way
// through Function<&f>().
#include <cstddef>
#include <type_traits>
#include "script/bindings/AlignedCall.hpp"
#include "script/bindings/HeldCall.hpp"
#include "script/bindings/Registration.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/Signature.hpp"
#include "script/bindings/StackGeneric.hpp"
#include "script/bindings/Wrappers.hpp"

namespace zlv::ScriptBinding
{
	// A C++ entry and the convention it is called with: 16 bytes, handed on in registers from the entry maker to the
	// row maker, so that a row of a table builds nothing on the stack.
	using Entry = EntryPoint;

	// A free function: its arguments are read off the argument block (primitives, references and values alike are
	// what the native call would have passed). One that returns a handle keeps the native call.
	template <auto Function>
	[[nodiscard]] Entry FunctionEntry()
	{
		using F = decltype(Function);
		static_assert(!Signature<F>::member, "a free function");
		if constexpr (std::is_pointer_v<typename Signature<F>::Result>)
		{
			// A handle returned: the generic convention would count a reference the native call does not.
			return Calling(EntryPointOf(reinterpret_cast<void (*)()>(Function)), asCALL_CDECL);
		}
		else
		{
			return Calling(StackGenericFunctionEntry<F, Function>(), asCALL_GENERIC);
		}
	}

	// Whether the const members of an aligned type change its mutable state (readings that bring a stored count up to
	// date), so that the aligned copy is written back after them too: `static constexpr bool constMembersWriteBack`
	// in its layout.
	template <class T>
	constexpr bool ConstMembersWriteBack = requires { requires ScriptLayout<T>::constMembersWriteBack; };

	// A member of T (or of a base of T), by the path of T. One that takes or returns a value holding a handle (a
	// shape's textured form) goes the handle's way whatever T's path, its arguments held aligned.
	template <class T, auto Member>
	[[nodiscard]] Entry MemberEntry()
	{
		using F = decltype(Member);
		using S = Signature<F>;
		static_assert(S::member && std::is_base_of_v<typename S::Class, T>, "a member of the type or of its base");
		if constexpr (HeldByHandle<T> || PassesHeldValues<F>)
		{
			return Calling(HeldMethodEntry<F, Member>(), asCALL_GENERIC);
		}
		else if constexpr ((CallPathOf<T> == CallPath::Direct) && !std::is_pointer_v<typename S::Result>)
		{
			return Calling(StackGenericMethodEntry<F, Member>(), asCALL_GENERIC);
		}
		else if constexpr ((CallPathOf<T> == CallPath::Aligned) && ConstMembersWriteBack<T>)
		{
			return Calling(AlignedMethodEntry<Member>(), asCALL_CDECL_OBJLAST);
		}
		else if constexpr (CallPathOf<T> == CallPath::Aligned)
		{
			return Calling(AlignedSignatureMethodEntry<F, Member>(), asCALL_CDECL_OBJLAST);
		}
		else
		{
			return Calling(MemberEntryPointOf<static_cast<typename S::Plain>(Member)>(), asCALL_THISCALL);
		}
	}

	// A wrapper `R f(A..., T* self)`, `R f(A..., const T* self)` or `R f(A..., const T& self)`, by the path of T.
	template <class T, auto Function>
	[[nodiscard]] Entry ObjectLastEntry()
	{
		using F = decltype(Function);
		using Last = LastArgument<F>;
		using Self = std::remove_cvref_t<std::remove_pointer_t<Last>>;
		static_assert((std::is_pointer_v<Last> || std::is_reference_v<Last>) &&
		                  (std::is_base_of_v<Self, T> || std::is_same_v<Self, T>),
		              "the object comes last");
		if constexpr ((CallPathOf<T> == CallPath::Direct) && !std::is_pointer_v<typename Signature<F>::Result>)
		{
			return Calling(StackGenericObjectLastEntry<F, Function>(), asCALL_GENERIC);
		}
		else
		{
			return Calling(EntryPointOf(reinterpret_cast<void (*)()>(Function)), asCALL_CDECL_OBJLAST);
		}
	}

	// A behaviour made by a function that takes the script's memory last (`void f(A..., void* memory)`), by the
	// path of T.
	template <class T, auto Function>
	[[nodiscard]] Entry MemoryLastEntry()
	{
		using F = decltype(Function);
		static_assert(std::is_same_v<LastArgument<F>, void*>, "the memory comes last");
		if constexpr (CallPathOf<T> == CallPath::Direct)
		{
			return Calling(StackGenericObjectLastEntry<F, Function>(), asCALL_GENERIC);
		}
		else
		{
			return Calling(EntryPointOf(reinterpret_cast<void (*)()>(Function)), asCALL_CDECL_OBJLAST);
		}
	}

	// T(A...) in the script's memory, by the path of T.
	template <class T, class... A>
	[[nodiscard]] Entry ConstructorEntry()
	{
		if constexpr (CallPathOf<T> == CallPath::Direct)
		{
			return Calling(StackGenericConstructorEntry<T, A...>(), asCALL_GENERIC);
		}
		else if constexpr (HeldByHandle<T>)
		{
			return Calling(HeldConstructorEntry<T, A...>(), asCALL_GENERIC);
		}
		else if constexpr (CallPathOf<T> == CallPath::Aligned)
		{
			return Calling(AlignedConstructorEntry<T, A...>(), asCALL_CDECL_OBJLAST);
		}
		else
		{
			return Calling(ConstructEntry<T, A...>(), asCALL_CDECL_OBJLAST);
		}
	}

	template <auto Callee>
	[[nodiscard]] Row Function(const char* declaration)
	{
		return GlobalFunction(declaration, FunctionEntry<Callee>());
	}

	// An overload chosen by its type: Function<double (*)(double), &Math::Sqrt>(...).
	template <class F, F Callee>
	[[nodiscard]] Row Function(const char* declaration)
	{
		return GlobalFunction(declaration, FunctionEntry<Callee>());
	}

	template <class T>
	class ClassRows
	{
	public:
		explicit constexpr ClassRows(const char* name) noexcept : m_name{name} {}

		[[nodiscard]] constexpr const char* name() const noexcept { return m_name; }

		[[nodiscard]] Row property(const char* declaration, const size_t byteOffset) const
		{
			return ObjectProperty(m_name, declaration, byteOffset);
		}

		// A member of T, or a wrapper that takes the object last.
		template <auto Callee>
		[[nodiscard]] Row method(const char* declaration) const
		{
			return rowOf(declaration, entryOf<decltype(Callee), Callee>());
		}

		// The same, an overload chosen by its type.
		template <class F, F Callee>
		[[nodiscard]] Row method(const char* declaration) const
		{
			return rowOf(declaration, entryOf<F, Callee>());
		}

		template <class... A>
		[[nodiscard]] Row constructor(const char* declaration) const
		{
			return Behaviour(m_name, asBEHAVE_CONSTRUCT, declaration, ConstructorEntry<T, A...>());
		}

		// A behaviour made by a function that takes the script's memory last, or served by a member of T (the
		// AddRef and Release of a reference type).
		template <auto Callee>
		[[nodiscard]] Row behaviour(const asEBehaviours behaviour, const char* declaration) const
		{
			return Behaviour(m_name, behaviour, declaration, behaviourEntryOf<decltype(Callee), Callee>());
		}

		template <class F, F Callee>
		[[nodiscard]] Row behaviour(const asEBehaviours behaviour, const char* declaration) const
		{
			return Behaviour(m_name, behaviour, declaration, behaviourEntryOf<F, Callee>());
		}

		// A reference type's factory: a free function returning the new handle; the list form builds it from a
		// script's initialisation list.
		template <auto Callee>
		[[nodiscard]] Row factory(const char* declaration) const
		{
			return factoryRow<decltype(Callee), Callee>(asBEHAVE_FACTORY, declaration);
		}

		template <class F, F Callee>
		[[nodiscard]] Row factory(const char* declaration) const
		{
			return factoryRow<F, Callee>(asBEHAVE_FACTORY, declaration);
		}

		template <class F, F Callee>
		[[nodiscard]] Row listFactory(const char* declaration) const
		{
			return factoryRow<F, Callee>(asBEHAVE_LIST_FACTORY, declaration);
		}

		// A list constructor for a fixed pattern of scalars, "{int32, int32}": value i becomes the i-th field.
		template <class... Values>
		[[nodiscard]] Row fieldListConstructor(const char* declaration) const
		{
			return behaviour<&FieldList<T, Values...>::Call>(asBEHAVE_LIST_CONSTRUCT, declaration);
		}

		// `T(const T&)`, the object's zero fill (`T t;` never reads what the memory held) and `opEquals` by T's own ==.
		[[nodiscard]] Row copyConstructor(const char* declaration) const { return constructor<const T&>(declaration); }

		[[nodiscard]] Row zeroConstructor(const char* declaration) const
		{
			return behaviour<&ZeroConstruct<T>>(asBEHAVE_CONSTRUCT, declaration);
		}

		[[nodiscard]] Row equals(const char* declaration) const { return method<&Equals<T>>(declaration); }

		// The check a template type runs on every instance a script asks for (`bool f(int32& in, bool& out)`).
		template <bool (*Callback)(asITypeInfo*, bool&)>
		[[nodiscard]] Row templateCallback(const char* declaration) const
		{
			return Behaviour(m_name, asBEHAVE_TEMPLATE_CALLBACK, declaration, Calling(EntryPointOf(Callback), asCALL_CDECL));
		}

		// A behaviour on the object itself (a release, a destructor wrapper): a function that takes the object last.
		template <auto Callee>
		[[nodiscard]] Row objectBehaviour(const asEBehaviours behaviour, const char* declaration) const
		{
			return Behaviour(m_name, behaviour, declaration, ObjectLastEntry<T, Callee>());
		}

		// `~T()` on the script's object, by the path of T: on the Aligned path the object is moved into aligned
		// storage to be destroyed there.
		[[nodiscard]] Row destructor(const char* declaration) const
		{
			const Entry entry = [] {
				if constexpr (CallPathOf<T> == CallPath::Aligned)
				{
					return ObjectLastEntry<T, &DestroyInPlace<T>>();
				}
				else
				{
					return ObjectLastEntry<T, &Destruct<T>>();
				}
			}();
			return Behaviour(m_name, asBEHAVE_DESTRUCT, declaration, entry);
		}

		// `*this = other` by T's own assignment, returning the object.
		[[nodiscard]] Row assign(const char* declaration) const { return method<&Assign<T>>(declaration); }

	private:
		template <class F, F Callee>
		[[nodiscard]] static Entry entryOf()
		{
			if constexpr (std::is_same_v<F, void (*)(asIScriptGeneric*)>)
			{
				// An entry written against the library's generic interface (it reads its own arguments).
				return Calling(EntryPointOf(Callee), asCALL_GENERIC);
			}
			else if constexpr (Signature<F>::member)
			{
				return MemberEntry<T, Callee>();
			}
			else
			{
				return ObjectLastEntry<T, Callee>();
			}
		}

		template <class F, F Callee>
		[[nodiscard]] static Entry behaviourEntryOf()
		{
			if constexpr (Signature<F>::member)
			{
				return MemberEntry<T, Callee>();
			}
			else
			{
				return MemoryLastEntry<T, Callee>();
			}
		}

		template <class F, F Callee>
		[[nodiscard]] Row factoryRow(const asEBehaviours behaviour, const char* declaration) const
		{
			static_assert(std::is_pointer_v<typename Signature<F>::Result>, "a factory returns a handle");
			return Behaviour(m_name, behaviour, declaration, FunctionEntry<Callee>());
		}

		[[nodiscard]] Row rowOf(const char* declaration, const Entry entry) const
		{
			return Method(m_name, declaration, entry);
		}

		const char* m_name;
	};
}

#pragma once
// Registration as data. Every binding group is a table of rows; one loop (Apply) hands the rows to the script
// engine in order, checks every result, and names the first row the engine rejects.
//
//   const Row rows[] = {
//       Method("String", "uint size() const", Calling(EntryPointOf(&String_size), asCALL_CDECL_OBJLAST)),
//       ...
//   };
//   Apply(engine, rows);
//
// Entries are taken by their exact signature (EntryPointOf, MemberEntryPointOf), so a row whose C++ entry does not
// match the signature written in it does not compile. The declaration text is the script-visible API, written
// exactly as the engine receives it.
//
// Value types: PodType<T> / ValueType<T> derive the type flags from asGetTypeTraits<T>() and the byte size from
// sizeof(T). The "all integers" and "all floating-point" flags come from T's member layout, described once by a
// ScriptLayout<T> specialisation and checked against the real members at compile time (see below). On x86-64 a class
// of 16 bytes or less travels in registers by the types of its members, so the script engine must know them;
// a small class that mixes integer and floating-point members cannot be returned by value through the native
// calling convention at all: wrap such rows so the value goes through a reference.
//
// Empty classes (the marker types) occupy no register when passed by value (GCC's x86-64 ABI), while the script
// engine would give them one: never pass them by value through a native row, take them by reference or as `this`.
#include <angelscript.h>
#include <cstddef>
#include <span>
#include <string>
#include <type_traits>
#include "zlv/Common.hpp"

namespace zlv::ScriptBinding
{
	// The library is built inside namespace AngelScript; its registration macros name its types unqualified.
	using namespace AngelScript;

	enum class RowKind : uint8
	{
		ObjectType,
		Method,
		Behaviour,
		ObjectProperty,
		GlobalFunction,
		GlobalProperty,
		Enum,
		EnumValue,
		Funcdef,
		Typedef,
		Namespace,
		StringFactory,
	};

	// A C++ entry as a row holds it: the function's address (or where a member pointer lies) and the kind of entry
	// the library's function pointer records (1 an entry on the generic interface, 2 a native function, 3 a member).
	// The library's pointer is made from it inside the row maker: its constructor zeroes a buffer byte by byte,
	// which, inlined in every row of a table, made up a large part of the code the tables compile to.
	struct EntryPoint
	{
		// A function's address, or that of a member pointer's bytes (kind 3).
		const void* address = nullptr;

		// The convention it is called with (set by the row builder).
		asDWORD callConv = 0;

		asBYTE kind = 0;
	};

	// The entry with its convention.
	[[nodiscard]] inline EntryPoint Calling(EntryPoint entry, const asDWORD callConv) noexcept
	{
		entry.callConv = callConv;
		return entry;
	}

	// asFUNCTION(f) as an EntryPoint: the generic kind for `void f(asIScriptGeneric*)`, the native one otherwise.
	template <class F>
	    requires std::is_function_v<std::remove_pointer_t<F>>
	[[nodiscard]] inline EntryPoint EntryPointOf(const F function) noexcept
	{
		return {reinterpret_cast<const void*>(function), 0, std::is_same_v<F, asGENFUNC_t> ? asBYTE{1} : asBYTE{2}};
	}

	// A member function pointer's bytes, kept for the row that names it.
	template <auto Member>
	inline constexpr auto MemberPointerBytes = Member;

	// asSMethodPtr<...>::Convert(Member) as an EntryPoint.
	template <auto Member>
	    requires std::is_member_function_pointer_v<decltype(Member)>
	[[nodiscard]] inline EntryPoint MemberEntryPointOf() noexcept
	{
		static_assert(sizeof(Member) == 2 * sizeof(void*), "a member pointer of the x86-64 ABI");
		return {&MemberPointerBytes<Member>, 0, 3};
	}

	// The library's function pointer of an entry.
	[[nodiscard]] asSFuncPtr LibraryPointer(const EntryPoint& entry);

	struct Row
	{
		RowKind kind = RowKind::Namespace;

		// The object type of a method, behaviour or property; the enum of an enum value; the new name of a typedef;
		// the type of a string factory. Null where the kind has none.
		const char* object = nullptr;

		// The declaration as the script engine receives it; for object types and enums their name; for an enum
		// value its name; for a namespace switch the namespace ("" is the global namespace).
		const char* declaration = nullptr;

		asSFuncPtr function{};

		asDWORD callConv = 0;

		asEBehaviours behaviour = asBEHAVE_CONSTRUCT;

		// Object type: its byte size. Enum value: the value. Object property: the byte offset.
		int32 value = 0;

		// Object type flags.
		asDWORD flags = 0;

		// Global property: its storage. Function: the auxiliary object. String factory: the factory.
		void* pointer = nullptr;
	};

	// Applies the rows in order. A row the script engine rejects is logged with its declaration and ends the
	// application: throws EngineError naming the row and the engine's result code. (The engine marks its whole
	// configuration invalid after one rejected registration, so nothing later could be built anyway.)
	void Apply(asIScriptEngine* engine, std::span<const Row> rows);

	// "method String: uint size() const", as the error and the log show a row.
	[[nodiscard]] std::string Describe(const Row& row);

	// The name of one of the library's result codes ("asINVALID_DECLARATION"), or the number.
	[[nodiscard]] std::string ResultName(int result);

	// ---- Member layouts ------------------------------------------------------------------------------------------

	// The scalar kinds a type is made of.
	struct ScalarKinds
	{
		bool integers = false;
		bool floats = false;
		// False for a class without a layout description.
		bool known = true;
	};

	// Describe the layout of a class by its members, in declaration order, base class members first:
	//   template <> struct ScriptLayout<Vec2> : Members<&Vec2::x, &Vec2::y> {};
	// The member pointers name the real members, so their types are the real types. The byte size that the listed
	// members give under the ABI's layout rules must be sizeof(T): a member left out, or one too many, fails to
	// compile.
	template <class T>
	struct ScriptLayout
	{
		static constexpr bool described = false;
	};

	namespace detail
	{
		template <class M>
		struct MemberPointerTraits;

		template <class M, class C>
		struct MemberPointerTraits<M C::*>
		{
			using member_type = M;
			using class_type = C;
		};

		template <class T>
		constexpr ScalarKinds KindsOf();

		template <class... Types>
		constexpr ScalarKinds CombineKinds()
		{
			ScalarKinds result{};
			((result.integers = result.integers || KindsOf<Types>().integers), ...);
			((result.floats = result.floats || KindsOf<Types>().floats), ...);
			((result.known = result.known && KindsOf<Types>().known), ...);
			return result;
		}

		template <class T>
		constexpr ScalarKinds KindsOf()
		{
			using U = std::remove_cv_t<T>;
			if constexpr (std::is_floating_point_v<U>)
			{
				return ScalarKinds{false, true, true};
			}
			else if constexpr (std::is_integral_v<U> || std::is_enum_v<U> || std::is_pointer_v<U>)
			{
				return ScalarKinds{true, false, true};
			}
			else if constexpr (std::is_array_v<U>)
			{
				return KindsOf<std::remove_all_extents_t<U>>();
			}
			else if constexpr (ScriptLayout<U>::described)
			{
				return ScriptLayout<U>::kinds;
			}
			else
			{
				return ScalarKinds{false, false, false};
			}
		}

		constexpr size_t AlignUp(const size_t offset, const size_t alignment)
		{
			return (offset + alignment - 1) / alignment * alignment;
		}

		// The size of a class holding these members in this order, aligned as `Class`.
		template <class Class, class... Types>
		constexpr size_t LaidOutSize()
		{
			if constexpr (sizeof...(Types) == 0)
			{
				return 1; // an empty class
			}
			else
			{
				size_t offset = 0;
				((offset = AlignUp(offset, alignof(Types)) + sizeof(Types)), ...);
				return AlignUp(offset, alignof(Class));
			}
		}
	}

	// A layout described by the real members (the usual case).
	// How the rows of a type are called (ClassRows.hpp chooses the adapter from it, never a row):
	//   Direct:  the generic convention reading the argument block in place (StackGeneric.hpp), for values whose
	//            members read their fields without alignment demands;
	//   Aligned: members run on aligned copies (AlignedCall.hpp), for engine members that need their alignment;
	//   Native:  the library's own native call, for reference types and whatever has not been measured.
	// A layout says which with `static constexpr CallPath calls = ...;`; primitives are Direct, a type without a
	// word Native.
	enum class CallPath : uint8
	{
		Native,
		Direct,
		Aligned,
	};

	namespace detail
	{
		template <class T>
		constexpr CallPath LayoutCallPath()
		{
			if constexpr (requires { ScriptLayout<T>::calls; })
			{
				return ScriptLayout<T>::calls;
			}
			else
			{
				return CallPath::Native;
			}
		}
	}

	template <class T>
	constexpr CallPath CallPathOf = (std::is_arithmetic_v<std::remove_cvref_t<T>> || std::is_enum_v<std::remove_cvref_t<T>>)
	                                    ? CallPath::Direct
	                                    : detail::LayoutCallPath<std::remove_cvref_t<T>>();

	template <auto... MemberPointers>
	struct Members
	{
		static constexpr bool described = true;
		static constexpr ScalarKinds kinds =
		    detail::CombineKinds<typename detail::MemberPointerTraits<decltype(MemberPointers)>::member_type...>();

		template <class T>
		static constexpr bool Matches()
		{
			return ((std::is_base_of_v<typename detail::MemberPointerTraits<decltype(MemberPointers)>::class_type, T> &&
			         ...)) &&
			       (detail::LaidOutSize<T, typename detail::MemberPointerTraits<decltype(MemberPointers)>::member_type...>() ==
			        sizeof(T));
		}
	};

	// A layout given by member types, for a class whose members are private (Input) or belong to the standard
	// library (Duration). Only the laid-out size can be checked here: keep such a list beside the class's members.
	template <class... Types>
	struct StoredAs
	{
		static constexpr bool described = true;
		static constexpr ScalarKinds kinds = detail::CombineKinds<Types...>();

		template <class T>
		static constexpr bool Matches()
		{
			return (detail::LaidOutSize<T, Types...>() == sizeof(T));
		}
	};

	// A class the x86-64 ABI always passes and returns in memory, whatever its members: one with a non-trivial copy
	// constructor or destructor (a shared handle). Neither member flag applies.
	struct PassedInMemory
	{
		static constexpr bool described = true;
		static constexpr ScalarKinds kinds{false, false, true};

		template <class T>
		static constexpr bool Matches()
		{
			return !(std::is_trivially_copy_constructible_v<T> && std::is_trivially_destructible_v<T>);
		}
	};

	// The "all integers" / "all floating-point" flags of a class, from its layout.
	template <class T>
	constexpr asDWORD MemberClassFlags()
	{
		if constexpr (!std::is_class_v<T>)
		{
			return 0;
		}
		else
		{
			static_assert(ScriptLayout<T>::described || (sizeof(T) > 16),
			              "a class of 16 bytes or less needs a ScriptLayout: its members decide how it travels in registers");
			if constexpr (!ScriptLayout<T>::described)
			{
				return 0;
			}
			else
			{
				static_assert(ScriptLayout<T>::template Matches<T>(),
				              "the ScriptLayout members do not make up the class: a member is missing or extra");
				constexpr ScalarKinds kinds = ScriptLayout<T>::kinds;
				static_assert(kinds.known, "a member's class has no ScriptLayout");
				if constexpr (kinds.integers && !kinds.floats)
				{
					return static_cast<asDWORD>(asOBJ_APP_CLASS_ALLINTS);
				}
				else if constexpr (kinds.floats && !kinds.integers)
				{
					return static_cast<asDWORD>(asOBJ_APP_CLASS_ALLFLOATS);
				}
				else
				{
					return 0; // mixed, or an empty class
				}
			}
		}
	}

	// The complete flags of a value type: value, [POD,] the C++ traits and the member kinds.
	template <class T>
	constexpr asDWORD ValueTypeFlags(const bool pod, const asDWORD extra = 0)
	{
		return static_cast<asDWORD>(asOBJ_VALUE) | (pod ? static_cast<asDWORD>(asOBJ_POD) : asDWORD{0}) | MemberClassFlags<T>() | extra;
	}

	// The script engine copies a plain value in whole 4-byte words (into a list's buffer, an argument, a variable),
	// so a plain type registers a whole number of words: one shorter (an empty marker, a one-byte format) has
	// padding in scripts that nothing reads, and a constant of it that scripts read lies in words of its own
	// (WordConstant). Registered at its C++ size, the last element of `Array<None_t> a = {v, v};` was written past
	// the end of the list's buffer.
	template <class T>
	constexpr size_t ScriptSize = (sizeof(T) + 3) / 4 * 4;

	// A constant of a plain type, padded to the words the script engine reads: register `&constant.value`.
	template <class T>
	struct alignas(4) WordConstant
	{
		T value{};
	};

	// ---- Row makers ----------------------------------------------------------------------------------------------

	// The row makers are compiled once, in Registration.cpp: a table of a few hundred rows then compiles to one call
	// per row. The row builders (ClassRows.hpp) hand their entries on as EntryPoints; the library's function pointer
	// is made inside the maker.

	// An object type: its byte size (0 for a reference type) and its type flags.
	[[nodiscard]] Row ObjectType(const char* name, int32 size, asDWORD flags);

	// A plain value of trivially copyable data: copied bytewise, no behaviours needed.
	template <class T>
	[[nodiscard]] Row PodType(const char* name)
	{
		static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
		              "a POD script type must be copyable bytewise");
		static_assert(sizeof(WordConstant<T>) == ScriptSize<T>);
		return ObjectType(name, static_cast<int32>(ScriptSize<T>), ValueTypeFlags<T>(true) | asGetTypeTraits<T>());
	}

	// A value type with behaviours (constructors, destructor, assignment, copy): register them in the same group.
	// `extra` adds flags such as asOBJ_TEMPLATE.
	template <class T>
	[[nodiscard]] Row ValueType(const char* name, const asDWORD extra = 0)
	{
		return ObjectType(name, static_cast<int32>(sizeof(T)), ValueTypeFlags<T>(false, extra) | asGetTypeTraits<T>());
	}

	// A reference type (size 0): asOBJ_REF plus the given flags (asOBJ_GC, asOBJ_TEMPLATE, asOBJ_SCOPED, ...).
	[[nodiscard]] Row RefType(const char* name, asDWORD flags = 0);

	[[nodiscard]] Row Method(const char* object, const char* declaration, EntryPoint function,
	                         void* auxiliary = nullptr);
	[[nodiscard]] Row Method(const char* object, const char* declaration, const asSFuncPtr& function, asDWORD callConv,
	                         void* auxiliary = nullptr);

	[[nodiscard]] Row Behaviour(const char* object, asEBehaviours behaviour, const char* declaration,
	                            EntryPoint function, void* auxiliary = nullptr);
	[[nodiscard]] Row Behaviour(const char* object, asEBehaviours behaviour, const char* declaration,
	                            const asSFuncPtr& function, asDWORD callConv, void* auxiliary = nullptr);

	// Take the offset with offsetof (or asOFFSET for a class that is not standard-layout).
	[[nodiscard]] Row ObjectProperty(const char* object, const char* declaration, size_t byteOffset);

	[[nodiscard]] Row GlobalFunction(const char* declaration, EntryPoint function, void* auxiliary = nullptr);
	[[nodiscard]] Row GlobalFunction(const char* declaration, const asSFuncPtr& function,
	                                 asDWORD callConv = asCALL_CDECL, void* auxiliary = nullptr);

	// The engine keeps the address: the storage must outlive every script engine (constants, engine globals).
	// A "const" declaration keeps scripts from writing through it.
	[[nodiscard]] Row GlobalProperty(const char* declaration, const void* storage);

	[[nodiscard]] Row Enum(const char* name);

	[[nodiscard]] Row EnumValue(const char* enumName, const char* valueName, int32 value);

	// A value of the engine's enum E, held by scripts in 32 bits.
	template <class E>
	    requires std::is_enum_v<E>
	[[nodiscard]] Row EnumValue(const char* enumName, const char* valueName, const E value)
	{
		return EnumValue(enumName, valueName, static_cast<int32>(value));
	}

	[[nodiscard]] Row Funcdef(const char* declaration);

	// typedef `declaration` (a primitive type) as `name`.
	[[nodiscard]] Row Typedef(const char* name, const char* declaration);

	// Later rows register into this namespace ("" is the global namespace, "A::B" a nested one).
	[[nodiscard]] Row Namespace(const char* name);

	[[nodiscard]] Row StringFactory(const char* type, asIStringFactory* factory);
}

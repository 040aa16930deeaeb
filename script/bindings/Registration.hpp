#pragma once
// Registration as data. Every binding group is a table of rows; one loop (Apply) hands the rows to the script
// engine in order, checks every result, and names the first row the engine rejects.
//
//   const Row rows[] = {
//       Method("String", "uint size() const", asFUNCTIONPR(String_size, (const String&), uint32), asCALL_CDECL_OBJLAST),
//       ...
//   };
//   Apply(engine, rows);
//
// Entries are taken with asMETHODPR / asFUNCTIONPR (the exact signature), so a row whose C++ entry does not match the
// signature written in it does not compile. The declaration text is the script-visible API, written exactly as the
// engine receives it.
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

	// A plain value of trivially copyable data: copied bytewise, no behaviours needed.
	template <class T>
	[[nodiscard]] Row PodType(const char* name)
	{
		static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
		              "a POD script type must be copyable bytewise");
		static_assert(sizeof(WordConstant<T>) == ScriptSize<T>);
		Row row{.kind = RowKind::ObjectType, .declaration = name};
		row.value = static_cast<int32>(ScriptSize<T>);
		row.flags = ValueTypeFlags<T>(true) | asGetTypeTraits<T>();
		return row;
	}

	// A value type with behaviours (constructors, destructor, assignment, copy): register them in the same group.
	// `extra` adds flags such as asOBJ_TEMPLATE.
	template <class T>
	[[nodiscard]] Row ValueType(const char* name, const asDWORD extra = 0)
	{
		Row row{.kind = RowKind::ObjectType, .declaration = name};
		row.value = static_cast<int32>(sizeof(T));
		row.flags = ValueTypeFlags<T>(false, extra) | asGetTypeTraits<T>();
		return row;
	}

	// A reference type (size 0): asOBJ_REF plus the given flags (asOBJ_GC, asOBJ_TEMPLATE, asOBJ_SCOPED, ...).
	[[nodiscard]] inline Row RefType(const char* name, const asDWORD flags = 0)
	{
		return Row{.kind = RowKind::ObjectType, .declaration = name, .value = 0, .flags = static_cast<asDWORD>(asOBJ_REF) | flags};
	}

	[[nodiscard]] inline Row Method(const char* object, const char* declaration, const asSFuncPtr& function,
	                                const asDWORD callConv, void* auxiliary = nullptr)
	{
		return Row{.kind = RowKind::Method,
		           .object = object,
		           .declaration = declaration,
		           .function = function,
		           .callConv = callConv,
		           .pointer = auxiliary};
	}

	[[nodiscard]] inline Row Behaviour(const char* object, const asEBehaviours behaviour, const char* declaration,
	                                   const asSFuncPtr& function, const asDWORD callConv, void* auxiliary = nullptr)
	{
		return Row{.kind = RowKind::Behaviour,
		           .object = object,
		           .declaration = declaration,
		           .function = function,
		           .callConv = callConv,
		           .behaviour = behaviour,
		           .pointer = auxiliary};
	}

	// Take the offset with offsetof (or asOFFSET for a class that is not standard-layout).
	[[nodiscard]] inline Row ObjectProperty(const char* object, const char* declaration, const size_t byteOffset)
	{
		return Row{.kind = RowKind::ObjectProperty,
		           .object = object,
		           .declaration = declaration,
		           .value = static_cast<int32>(byteOffset)};
	}

	[[nodiscard]] inline Row GlobalFunction(const char* declaration, const asSFuncPtr& function,
	                                        const asDWORD callConv = asCALL_CDECL, void* auxiliary = nullptr)
	{
		return Row{.kind = RowKind::GlobalFunction,
		           .declaration = declaration,
		           .function = function,
		           .callConv = callConv,
		           .pointer = auxiliary};
	}

	// The engine keeps the address: the storage must outlive every script engine (constants, engine globals).
	// A "const" declaration keeps scripts from writing through it.
	[[nodiscard]] inline Row GlobalProperty(const char* declaration, const void* storage)
	{
		return Row{.kind = RowKind::GlobalProperty, .declaration = declaration, .pointer = const_cast<void*>(storage)};
	}

	[[nodiscard]] inline Row Enum(const char* name)
	{
		return Row{.kind = RowKind::Enum, .declaration = name};
	}

	[[nodiscard]] inline Row EnumValue(const char* enumName, const char* valueName, const int32 value)
	{
		return Row{.kind = RowKind::EnumValue, .object = enumName, .declaration = valueName, .value = value};
	}

	// A value of the engine's enum E, held by scripts in 32 bits.
	template <class E>
	    requires std::is_enum_v<E>
	[[nodiscard]] Row EnumValue(const char* enumName, const char* valueName, const E value)
	{
		return EnumValue(enumName, valueName, static_cast<int32>(value));
	}

	[[nodiscard]] inline Row Funcdef(const char* declaration)
	{
		return Row{.kind = RowKind::Funcdef, .declaration = declaration};
	}

	// typedef `declaration` (a primitive type) as `name`.
	[[nodiscard]] inline Row Typedef(const char* name, const char* declaration)
	{
		return Row{.kind = RowKind::Typedef, .object = name, .declaration = declaration};
	}

	// Later rows register into this namespace ("" is the global namespace, "A::B" a nested one).
	[[nodiscard]] inline Row Namespace(const char* name)
	{
		return Row{.kind = RowKind::Namespace, .declaration = name};
	}

	[[nodiscard]] inline Row StringFactory(const char* type, asIStringFactory* factory)
	{
		return Row{.kind = RowKind::StringFactory, .object = type, .declaration = type, .pointer = factory};
	}
}

/*
 * Turns registration tables into calls on the script engine. The builder functions only pack their
 * arguments into a Row, and nothing reaches the engine until Apply walks a table from first row to
 * last and passes each one to ApplyRow. The engine's default namespace carries over from row to
 * row, and a type must be registered before a row that names it, so the order of a table matters.
 * The first refused row ends the walk with a logged EngineError whose text comes from ResultName
 * and Describe.
 */
#include "script/bindings/Registration.hpp"

#include <fmt/format.h>
#include "zlv/EngineLog.hpp"
#include "zlv/Error.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::ScriptBinding
{
	namespace
	{
		const char* KindName(const RowKind kind) noexcept
		{
			// No default label: a kind that matches no case falls through to the plain "row" after
			// the switch.
			switch (kind)
			{
			case RowKind::ObjectType:
				return "object type";
			case RowKind::Method:
				return "method";
			case RowKind::Behaviour:
				return "behaviour";
			case RowKind::ObjectProperty:
				return "object property";
			case RowKind::GlobalFunction:
				return "global function";
			case RowKind::GlobalProperty:
				return "global property";
			case RowKind::Enum:
				return "enum";
			case RowKind::EnumValue:
				return "enum value";
			case RowKind::Funcdef:
				return "funcdef";
			case RowKind::Typedef:
				return "typedef";
			case RowKind::Namespace:
				return "namespace";
			case RowKind::StringFactory:
				return "string factory";
			}
			return "row";
		}

		// Gives a null text as "", since fmt rejects a null C string and some kinds of row leave
		// object unset.
		const char* Text(const char* s) noexcept
		{
			return (s != nullptr) ? s : "";
		}

		// Returns the library's own result, negative on failure. Row fields change meaning with
		// the kind: value is a size, a byte offset or an enum number, and pointer is an auxiliary
		// object, a property's storage or a string factory.
		int ApplyRow(asIScriptEngine* engine, const Row& row)
		{
			switch (row.kind)
			{
			case RowKind::ObjectType:
				return engine->RegisterObjectType(row.declaration, row.value, row.flags);
			case RowKind::Method:
				return engine->RegisterObjectMethod(row.object, row.declaration, row.function, row.callConv, row.pointer);
			case RowKind::Behaviour:
				return engine->RegisterObjectBehaviour(row.object, row.behaviour, row.declaration, row.function,
				                                       row.callConv, row.pointer);
			case RowKind::ObjectProperty:
				return engine->RegisterObjectProperty(row.object, row.declaration, row.value);
			case RowKind::GlobalFunction:
				return engine->RegisterGlobalFunction(row.declaration, row.function, row.callConv, row.pointer);
			case RowKind::GlobalProperty:
				// The engine keeps this address and reads and writes through it, so the storage
				// must outlive the engine's use of it.
				return engine->RegisterGlobalProperty(row.declaration, row.pointer);
			case RowKind::Enum:
				return engine->RegisterEnum(row.declaration);
			case RowKind::EnumValue:
				return engine->RegisterEnumValue(row.object, row.declaration, row.value);
			case RowKind::Funcdef:
				return engine->RegisterFuncdef(row.declaration);
			case RowKind::Typedef:
				return engine->RegisterTypedef(row.object, row.declaration);
			case RowKind::Namespace:
				// Holds for the rows after it until another Namespace row; null or "" selects the
				// global namespace.
				return engine->SetDefaultNamespace(Text(row.declaration));
			case RowKind::StringFactory:
				return engine->RegisterStringFactory(row.object, static_cast<asIStringFactory*>(row.pointer));
			}
			// A negative code, so Apply treats an unknown kind as a rejected row instead of
			// skipping it.
			return asINVALID_ARG;
		}
	}

	// For kind 3, address is where a member function pointer is stored, and its bytes are copied
	// from there: two pointers wide, so 16 bytes on a 64-bit build. For other kinds, address is
	// the function itself.
	asSFuncPtr LibraryPointer(const EntryPoint& entry)
	{
		asSFuncPtr pointer(entry.kind);
		if (entry.kind == 3)
		{
			pointer.CopyMethodPtr(entry.address, 2 * sizeof(void*));
		}
		else
		{
			pointer.ptr.f.func = reinterpret_cast<asFUNCTION_t>(entry.address);
		}
		return pointer;
	}

	Row ObjectType(const char* name, const int32 size, const asDWORD flags)
	{
		return Row{.kind = RowKind::ObjectType, .declaration = name, .value = size, .flags = flags};
	}

	Row RefType(const char* name, const asDWORD flags)
	{
		// Size 0 because scripts hold a reference type by handle and never lay it out themselves.
		// asOBJ_REF is added here, so callers pass just the extra flags.
		return ObjectType(name, 0, static_cast<asDWORD>(asOBJ_REF) | flags);
	}

	Row Method(const char* object, const char* declaration, const asSFuncPtr& function, const asDWORD callConv,
	           void* auxiliary)
	{
		return Row{.kind = RowKind::Method,
		           .object = object,
		           .declaration = declaration,
		           .function = function,
		           .callConv = callConv,
		           .pointer = auxiliary};
	}

	// Pointer and calling convention both come from the one EntryPoint, so they cannot disagree.
	Row Method(const char* object, const char* declaration, const EntryPoint function, void* auxiliary)
	{
		return Method(object, declaration, LibraryPointer(function), function.callConv, auxiliary);
	}

	Row Behaviour(const char* object, const asEBehaviours behaviour, const char* declaration,
	              const asSFuncPtr& function, const asDWORD callConv, void* auxiliary)
	{
		return Row{.kind = RowKind::Behaviour,
		           .object = object,
		           .declaration = declaration,
		           .function = function,
		           .callConv = callConv,
		           .behaviour = behaviour,
		           .pointer = auxiliary};
	}

	Row Behaviour(const char* object, const asEBehaviours behaviour, const char* declaration, const EntryPoint function,
	              void* auxiliary)
	{
		return Behaviour(object, behaviour, declaration, LibraryPointer(function), function.callConv, auxiliary);
	}

	Row ObjectProperty(const char* object, const char* declaration, const size_t byteOffset)
	{
		// The offset is narrowed to the int32 the row carries, so it must fit in one.
		return Row{.kind = RowKind::ObjectProperty,
		           .object = object,
		           .declaration = declaration,
		           .value = static_cast<int32>(byteOffset)};
	}

	Row GlobalFunction(const char* declaration, const asSFuncPtr& function, const asDWORD callConv, void* auxiliary)
	{
		return Row{.kind = RowKind::GlobalFunction,
		           .declaration = declaration,
		           .function = function,
		           .callConv = callConv,
		           .pointer = auxiliary};
	}

	Row GlobalFunction(const char* declaration, const EntryPoint function, void* auxiliary)
	{
		return GlobalFunction(declaration, LibraryPointer(function), function.callConv, auxiliary);
	}

	// The const_cast drops constness from the C++ side, so for constant storage the declaration
	// itself must say const or scripts could write to it.
	Row GlobalProperty(const char* declaration, const void* storage)
	{
		return Row{.kind = RowKind::GlobalProperty, .declaration = declaration, .pointer = const_cast<void*>(storage)};
	}

	Row Enum(const char* name)
	{
		return Row{.kind = RowKind::Enum, .declaration = name};
	}

	Row EnumValue(const char* enumName, const char* valueName, const int32 value)
	{
		return Row{.kind = RowKind::EnumValue, .object = enumName, .declaration = valueName, .value = value};
	}

	Row Funcdef(const char* declaration)
	{
		return Row{.kind = RowKind::Funcdef, .declaration = declaration};
	}

	// The new name goes in object and the existing type in declaration, the order RegisterTypedef
	// is given them.
	Row Typedef(const char* name, const char* declaration)
	{
		return Row{.kind = RowKind::Typedef, .object = name, .declaration = declaration};
	}

	Row Namespace(const char* name)
	{
		return Row{.kind = RowKind::Namespace, .declaration = name};
	}

	Row StringFactory(const char* type, asIStringFactory* factory)
	{
		// Registration reads the type from object; declaration repeats it because Describe prints
		// that field for this kind.
		return Row{.kind = RowKind::StringFactory, .object = type, .declaration = type, .pointer = factory};
	}

	// Names a row for the error message, for example "method Rect: Rect& setPos(int32, int32)" or
	// "global function Rect Empty()".
	std::string Describe(const Row& row)
	{
		switch (row.kind)
		{
		case RowKind::Method:
		case RowKind::Behaviour:
		case RowKind::ObjectProperty:
			return fmt::format("{} {}: {}", KindName(row.kind), Text(row.object), Text(row.declaration));
		case RowKind::EnumValue:
			return fmt::format("{} {}::{} = {}", KindName(row.kind), Text(row.object), Text(row.declaration), row.value);
		case RowKind::Typedef:
			return fmt::format("{} {} {}", KindName(row.kind), Text(row.declaration), Text(row.object));
		case RowKind::Namespace:
			// The quotes keep the global namespace visible, as namespace ''.
			return fmt::format("{} '{}'", KindName(row.kind), Text(row.declaration));
		default:
			return fmt::format("{} {}", KindName(row.kind), Text(row.declaration));
		}
	}

	std::string ResultName(const int result)
	{
		switch (result)
		{
		case asERROR:
			return "asERROR";
		case asINVALID_ARG:
			return "asINVALID_ARG";
		case asNOT_SUPPORTED:
			return "asNOT_SUPPORTED";
		case asINVALID_NAME:
			return "asINVALID_NAME";
		case asNAME_TAKEN:
			return "asNAME_TAKEN";
		case asINVALID_DECLARATION:
			return "asINVALID_DECLARATION";
		case asINVALID_OBJECT:
			return "asINVALID_OBJECT";
		case asINVALID_TYPE:
			return "asINVALID_TYPE";
		case asALREADY_REGISTERED:
			return "asALREADY_REGISTERED";
		case asWRONG_CONFIG_GROUP:
			return "asWRONG_CONFIG_GROUP";
		case asWRONG_CALLING_CONV:
			return "asWRONG_CALLING_CONV";
		case asILLEGAL_BEHAVIOUR_FOR_TYPE:
			return "asILLEGAL_BEHAVIOUR_FOR_TYPE";
		case asINVALID_CONFIGURATION:
			return "asINVALID_CONFIGURATION";
		default:
			// Codes without a case above appear as their number.
			return std::to_string(result);
		}
	}

	// Rows applied before a failure stay registered; nothing is rolled back. On success the
	// namespace is left as the last Namespace row set it, so a table that switches must switch
	// back itself.
	void Apply(asIScriptEngine* engine, const std::span<const Row> rows)
	{
		for (const Row& row : rows)
		{
			const int result = ApplyRow(engine, row);
			// Some registration calls return a positive id on success, so the test is for
			// negative, not for nonzero.
			if (result < 0)
			{
				// Leave the engine in the global namespace whatever the table switched to.
				engine->SetDefaultNamespace("");
				const String text = TextCodec::FromUTF8(
				    fmt::format("Script registration rejected ({}): {}", ResultName(result), Describe(row)));
				ZLV_LOG_FAIL(text);
				throw EngineError{text};
			}
		}
	}
}

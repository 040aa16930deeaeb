#include "ScriptApiReference.hpp"

#include <algorithm>
#include <angelscript.h>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zlv::ScriptApi
{
	using namespace AngelScript;

	namespace
	{
		constexpr std::string_view Indent = "    ";

		struct FlagName
		{
			asDWORD bit;
			const char* name;
		};

		// Single bits only, all 32 of them: the library's combined names (asOBJ_APP_CLASS_CDAK, ...) are sums of these.
		constexpr FlagName TypeFlags[] = {
		    {asOBJ_REF, "asOBJ_REF"},
		    {asOBJ_VALUE, "asOBJ_VALUE"},
		    {asOBJ_GC, "asOBJ_GC"},
		    {asOBJ_POD, "asOBJ_POD"},
		    {asOBJ_NOHANDLE, "asOBJ_NOHANDLE"},
		    {asOBJ_SCOPED, "asOBJ_SCOPED"},
		    {asOBJ_TEMPLATE, "asOBJ_TEMPLATE"},
		    {asOBJ_ASHANDLE, "asOBJ_ASHANDLE"},
		    {asOBJ_APP_CLASS, "asOBJ_APP_CLASS"},
		    {asOBJ_APP_CLASS_CONSTRUCTOR, "asOBJ_APP_CLASS_CONSTRUCTOR"},
		    {asOBJ_APP_CLASS_DESTRUCTOR, "asOBJ_APP_CLASS_DESTRUCTOR"},
		    {asOBJ_APP_CLASS_ASSIGNMENT, "asOBJ_APP_CLASS_ASSIGNMENT"},
		    {asOBJ_APP_CLASS_COPY_CONSTRUCTOR, "asOBJ_APP_CLASS_COPY_CONSTRUCTOR"},
		    {asOBJ_APP_PRIMITIVE, "asOBJ_APP_PRIMITIVE"},
		    {asOBJ_APP_FLOAT, "asOBJ_APP_FLOAT"},
		    {asOBJ_APP_ARRAY, "asOBJ_APP_ARRAY"},
		    {asOBJ_APP_CLASS_ALLINTS, "asOBJ_APP_CLASS_ALLINTS"},
		    {asOBJ_APP_CLASS_ALLFLOATS, "asOBJ_APP_CLASS_ALLFLOATS"},
		    {asOBJ_NOCOUNT, "asOBJ_NOCOUNT"},
		    {asOBJ_APP_CLASS_ALIGN8, "asOBJ_APP_CLASS_ALIGN8"},
		    {asOBJ_IMPLICIT_HANDLE, "asOBJ_IMPLICIT_HANDLE"},
		    {asOBJ_SCRIPT_OBJECT, "asOBJ_SCRIPT_OBJECT"},
		    {asOBJ_SHARED, "asOBJ_SHARED"},
		    {asOBJ_NOINHERIT, "asOBJ_NOINHERIT"},
		    {asOBJ_FUNCDEF, "asOBJ_FUNCDEF"},
		    {asOBJ_LIST_PATTERN, "asOBJ_LIST_PATTERN"},
		    {asOBJ_ENUM, "asOBJ_ENUM"},
		    {asOBJ_TEMPLATE_SUBTYPE, "asOBJ_TEMPLATE_SUBTYPE"},
		    {asOBJ_TYPEDEF, "asOBJ_TYPEDEF"},
		    {asOBJ_ABSTRACT, "asOBJ_ABSTRACT"},
		    {asOBJ_APP_ALIGN16, "asOBJ_APP_ALIGN16"},
		    {static_cast<asDWORD>(asOBJ_APP_CLASS_MORE_CONSTRUCTORS), "asOBJ_APP_CLASS_MORE_CONSTRUCTORS"},
		};
		static_assert(std::size(TypeFlags) == 32);

		constexpr const char* BehaviourNames[] = {
		    "asBEHAVE_CONSTRUCT",         "asBEHAVE_LIST_CONSTRUCT", "asBEHAVE_DESTRUCT",    "asBEHAVE_FACTORY",
		    "asBEHAVE_LIST_FACTORY",      "asBEHAVE_ADDREF",         "asBEHAVE_RELEASE",     "asBEHAVE_GET_WEAKREF_FLAG",
		    "asBEHAVE_TEMPLATE_CALLBACK", "asBEHAVE_GETREFCOUNT",    "asBEHAVE_SETGCFLAG",   "asBEHAVE_GETGCFLAG",
		    "asBEHAVE_ENUMREFS",          "asBEHAVE_RELEASEREFS",
		};
		static_assert(std::size(BehaviourNames) == asBEHAVE_MAX);

		constexpr std::pair<asEEngineProp, const char*> EngineProperties[] = {
		    {asEP_ALLOW_UNSAFE_REFERENCES, "asEP_ALLOW_UNSAFE_REFERENCES"},
		    {asEP_OPTIMIZE_BYTECODE, "asEP_OPTIMIZE_BYTECODE"},
		    {asEP_COPY_SCRIPT_SECTIONS, "asEP_COPY_SCRIPT_SECTIONS"},
		    {asEP_MAX_STACK_SIZE, "asEP_MAX_STACK_SIZE"},
		    {asEP_USE_CHARACTER_LITERALS, "asEP_USE_CHARACTER_LITERALS"},
		    {asEP_ALLOW_MULTILINE_STRINGS, "asEP_ALLOW_MULTILINE_STRINGS"},
		    {asEP_ALLOW_IMPLICIT_HANDLE_TYPES, "asEP_ALLOW_IMPLICIT_HANDLE_TYPES"},
		    {asEP_BUILD_WITHOUT_LINE_CUES, "asEP_BUILD_WITHOUT_LINE_CUES"},
		    {asEP_INIT_GLOBAL_VARS_AFTER_BUILD, "asEP_INIT_GLOBAL_VARS_AFTER_BUILD"},
		    {asEP_REQUIRE_ENUM_SCOPE, "asEP_REQUIRE_ENUM_SCOPE"},
		    {asEP_SCRIPT_SCANNER, "asEP_SCRIPT_SCANNER"},
		    {asEP_INCLUDE_JIT_INSTRUCTIONS, "asEP_INCLUDE_JIT_INSTRUCTIONS"},
		    {asEP_STRING_ENCODING, "asEP_STRING_ENCODING"},
		    {asEP_PROPERTY_ACCESSOR_MODE, "asEP_PROPERTY_ACCESSOR_MODE"},
		    {asEP_EXPAND_DEF_ARRAY_TO_TMPL, "asEP_EXPAND_DEF_ARRAY_TO_TMPL"},
		    {asEP_AUTO_GARBAGE_COLLECT, "asEP_AUTO_GARBAGE_COLLECT"},
		    {asEP_DISALLOW_GLOBAL_VARS, "asEP_DISALLOW_GLOBAL_VARS"},
		    {asEP_ALWAYS_IMPL_DEFAULT_CONSTRUCT, "asEP_ALWAYS_IMPL_DEFAULT_CONSTRUCT"},
		    {asEP_COMPILER_WARNINGS, "asEP_COMPILER_WARNINGS"},
		    {asEP_DISALLOW_VALUE_ASSIGN_FOR_REF_TYPE, "asEP_DISALLOW_VALUE_ASSIGN_FOR_REF_TYPE"},
		    {asEP_ALTER_SYNTAX_NAMED_ARGS, "asEP_ALTER_SYNTAX_NAMED_ARGS"},
		    {asEP_DISABLE_INTEGER_DIVISION, "asEP_DISABLE_INTEGER_DIVISION"},
		    {asEP_DISALLOW_EMPTY_LIST_ELEMENTS, "asEP_DISALLOW_EMPTY_LIST_ELEMENTS"},
		    {asEP_PRIVATE_PROP_AS_PROTECTED, "asEP_PRIVATE_PROP_AS_PROTECTED"},
		    {asEP_ALLOW_UNICODE_IDENTIFIERS, "asEP_ALLOW_UNICODE_IDENTIFIERS"},
		    {asEP_HEREDOC_TRIM_MODE, "asEP_HEREDOC_TRIM_MODE"},
		    {asEP_MAX_NESTED_CALLS, "asEP_MAX_NESTED_CALLS"},
		    {asEP_GENERIC_CALL_MODE, "asEP_GENERIC_CALL_MODE"},
		    {asEP_INIT_STACK_SIZE, "asEP_INIT_STACK_SIZE"},
		    {asEP_INIT_CALL_STACK_SIZE, "asEP_INIT_CALL_STACK_SIZE"},
		    {asEP_MAX_CALL_STACK_SIZE, "asEP_MAX_CALL_STACK_SIZE"},
		};
		static_assert(std::size(EngineProperties) == asEP_LAST_PROPERTY - 1);

		[[nodiscard]] std::string Text(const char* text)
		{
			return (text == nullptr) ? std::string{} : std::string{text};
		}

		// The library keeps "explicit" and "property" as traits beside the declaration text; a script writes them
		// after it.
		[[nodiscard]] std::string FunctionText(const asIScriptFunction* function)
		{
			std::string text = Text(function->GetDeclaration(false, false, true));
			// Behaviours carry internal names ("$beh5", "$list"): written as the registration writes them.
			const std::string name = Text(function->GetName());
			if (name.starts_with('$'))
			{
				const size_t at = text.find(name + "(");
				if (at != std::string::npos)
				{
					text.replace(at, name.size(), "f");
				}
			}
			if (function->IsExplicit() && (text.find(" explicit") == std::string::npos))
			{
				text += " explicit";
			}
			if (function->IsProperty() && (text.find(" property") == std::string::npos))
			{
				text += " property";
			}
			return text;
		}

		// Deployment facts a script author does not need but a change of them must show: where a registration went
		// when it is not the default group or access.
		[[nodiscard]] std::string Registration(const char* configGroup, const asDWORD accessMask)
		{
			std::string text;
			if ((configGroup != nullptr) && (*configGroup != '\0'))
			{
				text += " group " + std::string{configGroup};
			}
			if (accessMask != 0xFFFFFFFFu)
			{
				char buffer[16];
				const auto end = std::to_chars(buffer, buffer + sizeof(buffer), accessMask, 16).ptr;
				text += " access 0x" + std::string(buffer, end);
			}
			return text;
		}

		[[nodiscard]] std::string FunctionRegistration(const asIScriptFunction* function)
		{
			return Registration(function->GetConfigGroup(), function->GetAccessMask());
		}

		template <class T>
		[[nodiscard]] std::string Number(const T value)
		{
			char buffer[64];
			const auto end = std::to_chars(buffer, buffer + sizeof(buffer), value).ptr;
			return std::string(buffer, end);
		}

		// The value of a constant of a primitive type, as a script literal; empty where a literal cannot say it.
		[[nodiscard]] std::string ConstantValue(const int typeId, const void* pointer)
		{
			if (pointer == nullptr)
			{
				return {};
			}
			auto read = [pointer]<class T>(T) {
				T value;
				std::memcpy(&value, pointer, sizeof(T));
				return value;
			};
			switch (typeId)
			{
			case asTYPEID_BOOL:
				return read(bool{}) ? "true" : "false";
			case asTYPEID_INT8:
				return Number(read(std::int8_t{}));
			case asTYPEID_INT16:
				return Number(read(std::int16_t{}));
			case asTYPEID_INT32:
				return Number(read(std::int32_t{}));
			case asTYPEID_INT64:
				return Number(read(std::int64_t{}));
			case asTYPEID_UINT8:
				return Number(read(std::uint8_t{}));
			case asTYPEID_UINT16:
				return Number(read(std::uint16_t{}));
			case asTYPEID_UINT32:
				return Number(read(std::uint32_t{}));
			case asTYPEID_UINT64:
				return Number(read(std::uint64_t{}));
			case asTYPEID_FLOAT: {
				const float value = read(float{});
				if (!std::isfinite(value))
				{
					return {};
				}
				std::string text = Number(value);
				if (text.find_first_of(".e") == std::string::npos)
				{
					text += ".0";
				}
				return text + "f";
			}
			case asTYPEID_DOUBLE: {
				const double value = read(double{});
				if (!std::isfinite(value))
				{
					return {};
				}
				std::string text = Number(value);
				if (text.find_first_of(".e") == std::string::npos)
				{
					text += ".0";
				}
				return text;
			}
			default:
				return {};
			}
		}

		struct GlobalProperty
		{
			std::string declaration;
			std::string value;
			std::string registration;
		};

		// What one namespace holds, each kind in registration order.
		struct Space
		{
			std::vector<const asITypeInfo*> enums;
			std::vector<const asITypeInfo*> typedefs;
			std::vector<const asITypeInfo*> funcdefs;
			std::vector<const asITypeInfo*> types;
			std::vector<const asIScriptFunction*> functions;
			std::vector<GlobalProperty> properties;
		};

		// One line of a type's body. `comment` says what the line is when the declaration alone does not (a
		// behaviour, a property's offset).
		struct Member
		{
			std::string declaration;
			std::string comment;
			bool inReference = true;
			// What a script could write itself: editors read the declarations file as script code.
			bool inPredefined = true;
		};

		struct TypeBody
		{
			std::string head;
			std::string summary;
			std::vector<Member> members;
		};

		[[nodiscard]] std::string TypeKind(const asDWORD flags)
		{
			std::string kind = (flags & asOBJ_TEMPLATE) ? "Template " : "";
			if (flags & asOBJ_REF)
			{
				kind += kind.empty() ? "Reference type" : "reference type";
			}
			else if (flags & asOBJ_VALUE)
			{
				kind += kind.empty() ? "Value type" : "value type";
			}
			else
			{
				kind += kind.empty() ? "Type" : "type";
			}
			return kind;
		}

		// The constructor form of a factory or constructor declaration: the type's name before its parameter list. A
		// template's factories and constructors take the instance's type first, which a script never writes.
		[[nodiscard]] std::string AsConstructor(const std::string& typeName, const std::string& declaration,
		                                        const bool dropTypeParameter)
		{
			const size_t open = declaration.find('(');
			if (open == std::string::npos)
			{
				return declaration;
			}
			std::string parameters = declaration.substr(open);
			if (dropTypeParameter && parameters.starts_with("(int&in"))
			{
				const size_t next = parameters.find_first_of(",)");
				parameters = "(" + parameters.substr((parameters[next] == ',') ? parameters.find_first_not_of(' ', next + 1) : next);
			}
			return typeName + parameters;
		}

		class Describer
		{
		public:
			explicit Describer(asIScriptEngine* engine) : m_engine{engine} {}

			Reference run()
			{
				collect();
				Reference reference;
				reference.counts = m_counts;
				reference.markdown = markdown();
				reference.predefined = predefined();
				return reference;
			}

		private:
			asIScriptEngine* m_engine;
			std::map<std::string, Space> m_spaces; // "" (the global namespace) sorts first
			std::map<const asITypeInfo*, TypeBody> m_bodies;
			Counts m_counts;

			[[nodiscard]] Space& space(const char* name)
			{
				return m_spaces[Text(name)];
			}

			[[nodiscard]] std::string typeDeclaration(const int typeId, const bool withNamespace) const
			{
				return Text(m_engine->GetTypeDeclaration(typeId, withNamespace));
			}

			void collect()
			{
				for (asUINT i = 0; i < m_engine->GetEnumCount(); ++i)
				{
					const asITypeInfo* type = m_engine->GetEnumByIndex(i);
					space(type->GetNamespace()).enums.push_back(type);
					++m_counts.enums;
					m_counts.enumValues += type->GetEnumValueCount();
				}
				for (asUINT i = 0; i < m_engine->GetTypedefCount(); ++i)
				{
					const asITypeInfo* type = m_engine->GetTypedefByIndex(i);
					space(type->GetNamespace()).typedefs.push_back(type);
					++m_counts.typedefs;
				}
				for (asUINT i = 0; i < m_engine->GetFuncdefCount(); ++i)
				{
					const asITypeInfo* type = m_engine->GetFuncdefByIndex(i);
					// A type's own funcdefs are listed with the type.
					if (type->GetParentType() == nullptr)
					{
						space(type->GetNamespace()).funcdefs.push_back(type);
						++m_counts.funcdefs;
					}
				}
				for (asUINT i = 0; i < m_engine->GetObjectTypeCount(); ++i)
				{
					const asITypeInfo* type = m_engine->GetObjectTypeByIndex(i);
					space(type->GetNamespace()).types.push_back(type);
					m_bodies.emplace(type, body(type));
					++m_counts.types;
				}
				for (asUINT i = 0; i < m_engine->GetGlobalFunctionCount(); ++i)
				{
					const asIScriptFunction* function = m_engine->GetGlobalFunctionByIndex(i);
					space(function->GetNamespace()).functions.push_back(function);
					++m_counts.functions;
				}
				for (asUINT i = 0; i < m_engine->GetGlobalPropertyCount(); ++i)
				{
					const char* name = nullptr;
					const char* nameSpace = nullptr;
					int typeId = 0;
					bool isConst = false;
					const char* configGroup = nullptr;
					void* pointer = nullptr;
					asDWORD accessMask = 0;
					m_engine->GetGlobalPropertyByIndex(i, &name, &nameSpace, &typeId, &isConst, &configGroup, &pointer,
					                                   &accessMask);
					GlobalProperty property;
					property.declaration = (isConst ? "const " : "") + typeDeclaration(typeId, true) + " " + Text(name);
					// A variable's value is whatever the program made of it so far: only constants are facts.
					property.value = isConst ? ConstantValue(typeId, pointer) : std::string{};
					property.registration = Registration(configGroup, accessMask);
					space(nameSpace).properties.push_back(std::move(property));
					++m_counts.globalProperties;
				}
			}

			[[nodiscard]] TypeBody body(const asITypeInfo* type)
			{
				TypeBody body;
				const asDWORD flags = type->GetFlags();
				body.head = "class " + Text(type->GetName());
				if (type->GetSubTypeCount() > 0)
				{
					for (asUINT i = 0; i < type->GetSubTypeCount(); ++i)
					{
						body.head += ((i == 0) ? "<" : ", ") + typeDeclaration(type->GetSubTypeId(i), true);
					}
					body.head += ">";
				}
				body.summary = TypeKind(flags) + ", " + Number(type->GetSize()) + " bytes: `" + TypeFlagNames(flags) +
				               "`" + Registration(type->GetConfigGroup(), type->GetAccessMask());
				const std::string name = Text(type->GetName());
				const bool isTemplate = (flags & asOBJ_TEMPLATE) != 0;

				for (asUINT i = 0; i < type->GetChildFuncdefCount(); ++i)
				{
					const asITypeInfo* funcdef = type->GetChildFuncdef(i);
					body.members.push_back({"funcdef " + FunctionText(funcdef->GetFuncdefSignature()), ""});
					++m_counts.funcdefs;
				}
				for (asUINT i = 0; i < type->GetBehaviourCount(); ++i)
				{
					asEBehaviours behaviour{};
					const asIScriptFunction* function = type->GetBehaviourByIndex(i, &behaviour);
					const std::string text = FunctionText(function);
					const std::string where = FunctionRegistration(function);
					if (behaviour == asBEHAVE_CONSTRUCT)
					{
						body.members.push_back({text, where.empty() ? "" : where.substr(1), true, false});
						body.members.push_back({AsConstructor(name, text, isTemplate), "", false, true});
					}
					else
					{
						// Memory management, list initialisation and the collector's behaviours are the host's: a
						// script never names them.
						body.members.push_back({text, BehaviourName(behaviour) + where, true, false});
					}
					++m_counts.behaviours;
				}
				for (asUINT i = 0; i < type->GetFactoryCount(); ++i)
				{
					const asIScriptFunction* function = type->GetFactoryByIndex(i);
					const std::string text = FunctionText(function);
					body.members.push_back({text, "asBEHAVE_FACTORY" + FunctionRegistration(function), true, false});
					// A script writes a factory call as a constructor call.
					body.members.push_back({AsConstructor(name, text, isTemplate), "", false, true});
					++m_counts.factories;
				}
				for (asUINT i = 0; i < type->GetPropertyCount(); ++i)
				{
					const char* propertyName = nullptr;
					int offset = 0;
					int compositeOffset = 0;
					bool isCompositeIndirect = false;
					asDWORD accessMask = 0;
					type->GetProperty(i, &propertyName, nullptr, nullptr, nullptr, &offset, nullptr, &accessMask,
					                  &compositeOffset, &isCompositeIndirect);
					std::string comment = "offset " + Number(offset);
					if ((compositeOffset != 0) || isCompositeIndirect)
					{
						comment += std::string{" in a member at "} + Number(compositeOffset) +
						           (isCompositeIndirect ? " (through a pointer)" : "");
					}
					comment += Registration(nullptr, accessMask);
					body.members.push_back({Text(type->GetPropertyDeclaration(i, false)), comment});
					++m_counts.properties;
				}
				for (asUINT i = 0; i < type->GetMethodCount(); ++i)
				{
					const asIScriptFunction* function = type->GetMethodByIndex(i, true);
					const std::string where = FunctionRegistration(function);
					body.members.push_back({FunctionText(function), where.empty() ? "" : where.substr(1)});
					++m_counts.methods;
				}
				return body;
			}

			[[nodiscard]] static std::string Line(const std::string& declaration, const std::string& comment)
			{
				return comment.empty() ? declaration + ";\n" : declaration + "; // " + comment + "\n";
			}

			[[nodiscard]] static std::string EnumText(const asITypeInfo* type, const std::string_view indent)
			{
				std::string text = std::string{indent} + "enum " + Text(type->GetName()) + "\n" + std::string{indent} + "{\n";
				for (asUINT i = 0; i < type->GetEnumValueCount(); ++i)
				{
					int value = 0;
					const char* name = type->GetEnumValueByIndex(i, &value);
					text += std::string{indent} + std::string{Indent} + Text(name) + " = " + Number(value) +
					        ((i + 1 < type->GetEnumValueCount()) ? ",\n" : "\n");
				}
				return text + std::string{indent} + "}\n";
			}

			[[nodiscard]] std::string TypedefText(const asITypeInfo* type) const
			{
				return "typedef " + typeDeclaration(type->GetTypedefTypeId(), true) + " " + Text(type->GetName());
			}

			[[nodiscard]] static std::string FuncdefText(const asITypeInfo* type)
			{
				return "funcdef " + FunctionText(type->GetFuncdefSignature());
			}

			[[nodiscard]] static std::string PropertyText(const GlobalProperty& property)
			{
				return property.value.empty() ? property.declaration : property.declaration + " = " + property.value;
			}

			// Anchors written out, so that two types of one name in different namespaces stay apart.
			[[nodiscard]] static std::string SpaceAnchor(const std::string& name)
			{
				std::string anchor = name.empty() ? "global" : name;
				for (size_t at = anchor.find("::"); at != std::string::npos; at = anchor.find("::"))
				{
					anchor.replace(at, 2, ".");
				}
				return "ns-" + anchor;
			}

			[[nodiscard]] static std::string TypeAnchor(const std::string& space, const asITypeInfo* type)
			{
				return SpaceAnchor(space) + "-" + Text(type->GetName());
			}

			[[nodiscard]] static std::string SpaceTitle(const std::string& name)
			{
				return name.empty() ? "Global namespace" : "Namespace `" + name + "`";
			}

			[[nodiscard]] std::string markdown() const
			{
				std::string text;
				text += "# Script API reference\n\n";
				text += "Everything the script host registers, by namespace, each kind in registration order, written "
				        "out by the host itself\n";
				text += "(`zelvo_script_api`, tools/script-api/). Do not edit: `" + std::string{RegenerateCommand} +
				        "` writes this file and\n";
				text += "[as.predefined](as.predefined) (the same declarations for editors' AngelScript support) again, "
				        "and the script tests fail while\n";
				text += "either is out of date.\n\n";
				text += "Declarations are the library's own text of each registration: `int` for `int32`, `uint64` for "
				        "`size_t`, parameter\n";
				text += "names and default arguments as registered. A comment names what the declaration alone does "
				        "not say: the behaviour a\n";
				text += "function serves, a property's byte offset in its type.\n\n";

				const Counts& c = m_counts;
				text += Number(c.declarations()) + " declarations: " + Number(c.types) + " types with " +
				        Number(c.behaviours) + " behaviours, " + Number(c.factories) + " factories, " + Number(c.methods) +
				        " methods and " + Number(c.properties) + " properties; " + Number(c.enums) + " enums with " +
				        Number(c.enumValues) + " values; " + Number(c.functions) + " global functions; " +
				        Number(c.globalProperties) + " global properties; " + Number(c.funcdefs) + " funcdefs; " +
				        Number(c.typedefs) + " typedefs.\n\n";

				text += "## Contents\n\n";
				text += "- [The host](#host)\n";
				for (const auto& [name, space] : m_spaces)
				{
					text += "- [" + SpaceTitle(name) + "](#" + SpaceAnchor(name) + ")";
					if (!space.types.empty())
					{
						text += ":";
						for (size_t i = 0; i < space.types.size(); ++i)
						{
							text += std::string{(i == 0) ? " " : ", "} + "[" + Text(space.types[i]->GetName()) + "](#" +
							        TypeAnchor(name, space.types[i]) + ")";
						}
					}
					text += "\n";
				}

				text += "\n<a id=\"host\"></a>\n## The host\n\n";
				text += "AngelScript " + Text(asGetLibraryVersion()) + ".\n\n";
				text += "```angelscript\n";
				for (const auto& [property, propertyName] : EngineProperties)
				{
					text += "// " + std::string{propertyName} + " = " + Number(m_engine->GetEngineProperty(property)) + "\n";
				}
				const int arrayType = m_engine->GetDefaultArrayTypeId();
				text += "// default array: " + ((arrayType < 0) ? std::string{"none"} : typeDeclaration(arrayType, true)) + "\n";
				asDWORD stringFlags = 0;
				const int stringType = m_engine->GetStringFactoryReturnTypeId(&stringFlags);
				std::string stringText = "none";
				if (stringType >= 0)
				{
					stringText = ((stringFlags & asTM_CONST) ? "const " : "") + typeDeclaration(stringType, true);
					const asDWORD reference = stringFlags & asTM_INOUTREF;
					stringText += (reference == asTM_INREF) ? "&in" : (reference == asTM_OUTREF) ? "&out" : (reference == asTM_INOUTREF) ? "&" : "";
				}
				text += "// string literals: " + stringText + "\n";
				text += "```\n";

				for (const auto& [name, space] : m_spaces)
				{
					text += "\n<a id=\"" + SpaceAnchor(name) + "\"></a>\n## " + SpaceTitle(name) + "\n";
					if (!space.enums.empty())
					{
						text += "\n### Enums\n\n```angelscript\n";
						for (size_t i = 0; i < space.enums.size(); ++i)
						{
							text += ((i == 0) ? "" : "\n") + EnumText(space.enums[i], "");
						}
						text += "```\n";
					}
					if (!space.typedefs.empty() || !space.funcdefs.empty())
					{
						text += "\n### Typedefs and funcdefs\n\n```angelscript\n";
						for (const asITypeInfo* type : space.typedefs)
						{
							text += Line(TypedefText(type), "");
						}
						for (const asITypeInfo* type : space.funcdefs)
						{
							text += Line(FuncdefText(type), Registration(type->GetConfigGroup(), type->GetAccessMask()));
						}
						text += "```\n";
					}
					if (!space.types.empty())
					{
						text += "\n### Types\n";
						for (const asITypeInfo* type : space.types)
						{
							const TypeBody& body = m_bodies.at(type);
							text += "\n<a id=\"" + TypeAnchor(name, type) + "\"></a>\n#### `" + Text(type->GetName()) +
							        "`\n\n" + body.summary + "\n\n```angelscript\n" + body.head + "\n{\n";
							for (const Member& member : body.members)
							{
								if (member.inReference)
								{
									text += std::string{Indent} + Line(member.declaration, member.comment);
								}
							}
							text += "}\n```\n";
						}
					}
					if (!space.functions.empty())
					{
						text += "\n### Functions\n\n```angelscript\n";
						for (const asIScriptFunction* function : space.functions)
						{
							const std::string where = FunctionRegistration(function);
							text += Line(FunctionText(function), where.empty() ? "" : where.substr(1));
						}
						text += "```\n";
					}
					if (!space.properties.empty())
					{
						text += "\n### Properties and constants\n\n```angelscript\n";
						for (const GlobalProperty& property : space.properties)
						{
							text += Line(PropertyText(property),
							             property.registration.empty() ? "" : property.registration.substr(1));
						}
						text += "```\n";
					}
				}
				return text;
			}

			[[nodiscard]] std::string predefined() const
			{
				std::string text;
				text += "// The Zelvo script API for editors' AngelScript support (completion and checks), written by the "
				        "script host\n";
				text += "// itself; docs/script-api.md is the readable reference. Do not edit: " +
				        std::string{RegenerateCommand} + "\n";
				for (const auto& [name, space] : m_spaces)
				{
					std::vector<std::string> parts;
					for (size_t begin = 0; !name.empty();)
					{
						const size_t end = name.find("::", begin);
						parts.push_back(name.substr(begin, (end == std::string::npos) ? std::string::npos : end - begin));
						if (end == std::string::npos)
						{
							break;
						}
						begin = end + 2;
					}
					const std::string indent = parts.empty() ? "" : std::string{Indent};
					text += "\n";
					if (!parts.empty())
					{
						for (size_t i = 0; i < parts.size(); ++i)
						{
							text += std::string{(i == 0) ? "" : " "} + "namespace " + parts[i] + " {";
						}
						text += "\n";
					}
					for (const asITypeInfo* type : space.enums)
					{
						text += EnumText(type, indent);
					}
					for (const asITypeInfo* type : space.typedefs)
					{
						text += indent + TypedefText(type) + ";\n";
					}
					for (const asITypeInfo* type : space.funcdefs)
					{
						text += indent + FuncdefText(type) + ";\n";
					}
					for (const asITypeInfo* type : space.types)
					{
						const TypeBody& body = m_bodies.at(type);
						text += indent + body.head + "\n" + indent + "{\n";
						for (const Member& member : body.members)
						{
							if (member.inPredefined)
							{
								text += indent + std::string{Indent} + member.declaration + ";\n";
							}
						}
						text += indent + "}\n";
					}
					for (const asIScriptFunction* function : space.functions)
					{
						text += indent + FunctionText(function) + ";\n";
					}
					for (const GlobalProperty& property : space.properties)
					{
						text += indent + PropertyText(property) + ";\n";
					}
					if (!parts.empty())
					{
						text += std::string(parts.size(), '}') + "\n";
					}
				}
				return text;
			}
		};

		[[nodiscard]] std::vector<std::string_view> Lines(const std::string_view text)
		{
			std::vector<std::string_view> lines;
			size_t begin = 0;
			while (begin < text.size())
			{
				const size_t end = text.find('\n', begin);
				if (end == std::string_view::npos)
				{
					lines.push_back(text.substr(begin));
					break;
				}
				lines.push_back(text.substr(begin, end - begin));
				begin = end + 1;
			}
			return lines;
		}
	}

	std::string TypeFlagNames(const unsigned flags)
	{
		// Every one of the 32 bits has a name (the library's own and its internal ones).
		std::string text;
		for (const FlagName& flag : TypeFlags)
		{
			if ((flags & flag.bit) != 0)
			{
				text += (text.empty() ? "" : " | ") + std::string{flag.name};
			}
		}
		return text.empty() ? "0" : text;
	}

	std::string BehaviourName(const int behaviour)
	{
		if ((behaviour >= 0) && (behaviour < static_cast<int>(std::size(BehaviourNames))))
		{
			return BehaviourNames[behaviour];
		}
		return "behaviour " + Number(behaviour);
	}

	Reference Describe(asIScriptEngine* engine)
	{
		return Describer{engine}.run();
	}

	Difference FirstDifference(const std::string_view expected, const std::string_view actual)
	{
		const std::vector<std::string_view> want = Lines(expected);
		const std::vector<std::string_view> got = Lines(actual);
		const size_t common = std::min(want.size(), got.size());
		for (size_t i = 0; i < common; ++i)
		{
			if (want[i] != got[i])
			{
				return {i + 1, std::string{want[i]}, std::string{got[i]}};
			}
		}
		constexpr std::string_view End = "(end of file)";
		if (want.size() != got.size())
		{
			return {common + 1, std::string{(common < want.size()) ? want[common] : End},
			        std::string{(common < got.size()) ? got[common] : End}};
		}
		// The same lines; one of them may still lack the final line break.
		if (expected.ends_with('\n') != actual.ends_with('\n'))
		{
			constexpr std::string_view Open = " (no line break at the end)";
			const std::string last = want.empty() ? std::string{} : std::string{want.back()};
			return {std::max<size_t>(want.size(), 1), last + (expected.ends_with('\n') ? "" : std::string{Open}),
			        last + (actual.ends_with('\n') ? "" : std::string{Open})};
		}
		return {};
	}

	std::string Explain(const std::string_view file, const Difference& difference)
	{
		return std::string{file} + ":" + Number(difference.line) + ": out of date\n  committed: " + difference.expected +
		       "\n  host:      " + difference.actual + "\nRegenerate with: " + std::string{RegenerateCommand};
	}
}

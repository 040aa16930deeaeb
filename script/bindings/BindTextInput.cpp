#include <cstddef>
#include <utility>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/SimpleGUI.hpp"
#include "zlv/TextInput.hpp"

// Keyboard text entry: the control-character flags, this frame's typed text applied to a String, the IME's
// composition, and TextEditState, the state of one text box.
//
// Script frames hold values in 4-byte steps, so a TextEditState or a String there may sit off its C++ alignment.
// The engine's own functions that build or change them (the stopwatches, the text input) work on an aligned copy
// here, which then goes back into the script's object.
namespace zlv::ScriptBinding
{
	namespace ScriptTextInput
	{
		size_t UpdateText(String& text, const size_t cursor, const TextInputMode mode)
		{
			String aligned = text;
			const size_t result = TextInput::UpdateText(aligned, cursor, mode);
			text = std::move(aligned);
			return result;
		}

		void UpdateText(String& text, const TextInputMode mode)
		{
			String aligned = text;
			TextInput::UpdateText(aligned, mode);
			text = std::move(aligned);
		}
	}

	namespace ScriptTextEditState
	{
		static_assert(sizeof(TextEditState) == 144);
		static_assert(offsetof(TextEditState, cursorPos) == 32 && offsetof(TextEditState, active) == 40 &&
		              offsetof(TextEditState, enterKey) == 43 && offsetof(TextEditState, leftPressStopwatch) == 48 &&
		              offsetof(TextEditState, rightPressStopwatch) == 80 && offsetof(TextEditState, cursorStopwatch) == 112);

		// Empty text, caret 0, the flags false, the stopwatches reset.
		void DefaultConstruct(void* memory)
		{
			const TextEditState fresh;
			new (memory) TextEditState(fresh);
		}

		// The caret after the last character, the flags false, the stopwatches reset.
		void Construct(const String& text, void* memory)
		{
			const TextEditState fresh{String{text}};
			new (memory) TextEditState(fresh);
		}

		// The engine's clear: the text emptied, the caret at 0, each stopwatch reset; the flags stay.
		void Clear(TextEditState* self)
		{
			self->text.clear();
			self->cursorPos = 0;
			for (Stopwatch* stopwatch : {&self->leftPressStopwatch, &self->rightPressStopwatch, &self->cursorStopwatch})
			{
				Stopwatch aligned = *stopwatch;
				aligned.reset();
				*stopwatch = aligned;
			}
		}
	}

	void BindTextInputMode(asIScriptEngine* engine)
	{
		constexpr const char* T = "TextInputMode";
		const auto value = [](const TextInputMode mode) { return static_cast<int32>(mode); };
		const Row rows[] = {
		    EnumValue(T, "DenyControl", value(TextInputMode::DenyControl)),
		    EnumValue(T, "AllowEnter", value(TextInputMode::AllowEnter)),
		    EnumValue(T, "AllowTab", value(TextInputMode::AllowTab)),
		    EnumValue(T, "AllowBackSpace", value(TextInputMode::AllowBackSpace)),
		    EnumValue(T, "AllowDelete", value(TextInputMode::AllowDelete)),
		    EnumValue(T, "AllowEnterTab", value(TextInputMode::AllowEnterTab)),
		    EnumValue(T, "AllowEnterBackSpace", value(TextInputMode::AllowEnterBackSpace)),
		    EnumValue(T, "AllowEnterBackSpaceDelete", value(TextInputMode::AllowEnterBackSpaceDelete)),
		    EnumValue(T, "AllowTabBackSpace", value(TextInputMode::AllowTabBackSpace)),
		    EnumValue(T, "AllowTabBackSpaceDelete", value(TextInputMode::AllowTabBackSpaceDelete)),
		    EnumValue(T, "AllowBackSpaceDelete", value(TextInputMode::AllowBackSpaceDelete)),
		    EnumValue(T, "AllowEnterTabBackSpace", value(TextInputMode::AllowEnterTabBackSpace)),
		    EnumValue(T, "AllowEnterTabBackSpaceDelete", value(TextInputMode::AllowEnterTabBackSpaceDelete)),
		    EnumValue(T, "Default", value(TextInputMode::Default)),
		};
		Apply(engine, rows);
	}

	void BindTextInput(asIScriptEngine* engine)
	{
		const Row rows[] = {
		    Namespace("TextInput"),
		    GlobalFunction("String GetRawInput()", asFUNCTIONPR(TextInput::GetRawInput, (), String)),
		    GlobalFunction("size_t UpdateText(String& inout, size_t, TextInputMode mode = TextInputMode::Default)",
		                   asFUNCTIONPR(ScriptTextInput::UpdateText, (String&, size_t, TextInputMode), size_t)),
		    GlobalFunction("void UpdateText(String& inout, TextInputMode mode = TextInputMode::Default)",
		                   asFUNCTIONPR(ScriptTextInput::UpdateText, (String&, TextInputMode), void)),
		    GlobalFunction("String GetEditingText()", asFUNCTIONPR(TextInput::GetEditingText, (), String)),
		    Namespace(""),
		};
		Apply(engine, rows);
	}

	void BindTextEditState(asIScriptEngine* engine)
	{
		constexpr const char* T = "TextEditState";
		const Row rows[] = {
		    ObjectProperty(T, "String text", offsetof(TextEditState, text)),
		    ObjectProperty(T, "size_t cursorPos", offsetof(TextEditState, cursorPos)),
		    ObjectProperty(T, "bool active", offsetof(TextEditState, active)),
		    ObjectProperty(T, "bool textChanged", offsetof(TextEditState, textChanged)),
		    ObjectProperty(T, "bool tabKey", offsetof(TextEditState, tabKey)),
		    ObjectProperty(T, "bool enterKey", offsetof(TextEditState, enterKey)),
		    ObjectProperty(T, "Stopwatch leftPressStopwatch", offsetof(TextEditState, leftPressStopwatch)),
		    ObjectProperty(T, "Stopwatch rightPressStopwatch", offsetof(TextEditState, rightPressStopwatch)),
		    ObjectProperty(T, "Stopwatch cursorStopwatch", offsetof(TextEditState, cursorStopwatch)),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f()", asFUNCTIONPR(ScriptTextEditState::DefaultConstruct, (void*), void),
		              asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const TextEditState& in)", CopyConstructor<TextEditState>(),
		              asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const String& in) explicit",
		              asFUNCTIONPR(ScriptTextEditState::Construct, (const String&, void*), void), asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_DESTRUCT, "void f()", Destructor<TextEditState>(), asCALL_CDECL_OBJLAST),
		    // The copy assignment the type's flags promise: `a = b` copies the text and the stopwatches.
		    Method(T, "TextEditState& opAssign(const TextEditState& in)", AssignMethod<TextEditState>(), asCALL_CDECL_OBJLAST),
		    // Not const: clearing empties the text.
		    Method(T, "void clear()", asFUNCTIONPR(ScriptTextEditState::Clear, (TextEditState*), void), asCALL_CDECL_OBJLAST),
		};
		Apply(engine, rows);
	}
}

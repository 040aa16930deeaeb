#pragma once
// Twin types (Vec2/Float2, Vec3/Float3, Vec4/Float4) share one row table written in the double-precision form. The
// single-precision twin's rows are the same rows with the type names swapped in every declaration: double and
// float, Vec2 and Float2, Vec3 and Float3, Vec4 and Float4 trade places.
#include <cctype>
#include <span>
#include <string>
#include <vector>
#include "script/bindings/Registration.hpp"

namespace zlv::ScriptBinding
{
	// A whole word of a declaration and the word that takes its place.
	struct WordSwap
	{
		const char* from;
		const char* to;
	};

	// The declaration with every whole word `from` of `swaps` replaced by its `to`; with `bothWays`, every `to` by its
	// `from` as well. Words are runs of letters, digits and underscores, so `center_Vec2` is one word.
	[[nodiscard]] inline std::string SwapWords(const char* declaration, const std::span<const WordSwap> swaps,
	                                           const bool bothWays)
	{
		const std::string text = declaration;
		std::string result;
		size_t i = 0;
		const auto isWordChar = [](const char c) { return std::isalnum(static_cast<unsigned char>(c)) || (c == '_'); };
		while (i < text.size())
		{
			if (!isWordChar(text[i]))
			{
				result += text[i++];
				continue;
			}
			size_t end = i;
			while ((end < text.size()) && isWordChar(text[end]))
			{
				++end;
			}
			const std::string word = text.substr(i, end - i);
			std::string swapped = word;
			for (const WordSwap& swap : swaps)
			{
				if (word == swap.from)
				{
					swapped = swap.to;
				}
				else if (bothWays && (word == swap.to))
				{
					swapped = swap.from;
				}
			}
			result += swapped;
			i = end;
		}
		return result;
	}

	// The twin form of a declaration.
	[[nodiscard]] inline std::string TwinDeclaration(const char* declaration)
	{
		static constexpr WordSwap Pairs[] = {{"double", "float"}, {"Vec2", "Float2"}, {"Vec3", "Float3"}, {"Vec4", "Float4"}};
		return SwapWords(declaration, Pairs, true);
	}

	// Applies rows written for the double-precision type; with `twin` set, as the twin's rows (object and namespace
	// names become `twin`, declarations their twin form).
	inline void ApplyTwinRows(asIScriptEngine* engine, std::span<const Row> rows, const char* twin)
	{
		if (twin == nullptr)
		{
			Apply(engine, rows);
			return;
		}
		std::vector<std::string> declarations;
		declarations.reserve(rows.size());
		std::vector<Row> rewritten(rows.begin(), rows.end());
		for (Row& row : rewritten)
		{
			if (row.object != nullptr)
			{
				row.object = twin;
			}
			if (row.kind == RowKind::Namespace)
			{
				if (*row.declaration != '\0')
				{
					row.declaration = twin;
				}
			}
			else
			{
				declarations.push_back(TwinDeclaration(row.declaration));
				row.declaration = declarations.back().c_str();
			}
		}
		Apply(engine, rewritten);
	}
}

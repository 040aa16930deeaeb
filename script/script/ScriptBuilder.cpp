/*
 * Turns script text from memory or files into sections of one AngelScript module, preprocessing
 * each section on the way. StartNewModule() comes first, because the tokenizer and the messages
 * need its engine; then sections are added, and BuildModule() compiles them together. Each section
 * is loaded into the shared buffer m_code, loses its conditional blocks, directives and metadata
 * there, has its decimal literals rewritten and goes to the module. Its includes follow
 * recursively and reuse the same buffer. Removed text is overwritten with spaces, so rows in
 * compiler messages still match the source.
 */
#include "script/script/ScriptBuilder.hpp"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include "zlv/BinaryReader.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/TextReader.hpp"

namespace zlv
{
	using namespace AngelScript;

	namespace
	{
		// The preprocessor never defines a word: every conditional block goes.
		bool IsDefinedWord(const std::string&) noexcept
		{
			return false;
		}

		// Searches from the start after each replacement, because a replacement can complete a new
		// match: "/a/././b" becomes "/a/./b", then "/a/b". It ends only if `to` does not contain
		// `from`.
		void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
		{
			for (size_t at = text.find(from); at != std::string::npos; at = text.find(from))
			{
				text.replace(at, from.size(), to);
			}
		}
	}

	// Replaces an existing module of the same name. Forgetting the added sections lets the same
	// files be added again to the new module.
	int ScriptBuilder::StartNewModule(asIScriptEngine* engine, const char* moduleName)
	{
		if (engine == nullptr)
		{
			return -1;
		}
		m_engine = engine;
		m_module = engine->GetModule(moduleName, asGM_ALWAYS_CREATE);
		if (m_module == nullptr)
		{
			return -1;
		}
		m_addedSections.clear();
		m_currentClass.clear();
		m_currentNamespace.clear();
		return 0;
	}

	// Returns 1 when the section was added, 0 when its name was added before, and a negative value
	// on failure. A null name counts as the empty name, so only the first unnamed section of a
	// module is taken.
	int ScriptBuilder::AddSectionFromMemory(IncludeList& includes, const char* sectionName, const char* code,
	                                        const size_t length, const int lineOffset)
	{
		const std::string name = (sectionName != nullptr) ? sectionName : "";
		if (!m_addedSections.insert(name).second)
		{
			return 0;
		}
		const int result = processSection(code, length, name, lineOffset, includes);
		return (result < 0) ? result : 1;
	}

	int ScriptBuilder::AddSectionFromFile(const FilePathView path, IncludeList& includes)
	{
		const std::string name = TextCodec::ToSystem(path);
		if (m_addedSections.contains(name))
		{
			return 0;
		}

		auto reader = std::make_unique<BinaryReader>(path);
		if (!reader->isOpen())
		{
			return -1;
		}
		// Recorded only once the file is open, so a path that failed to open can be tried again on
		// the same module.
		m_addedSections.insert(name);

		// The first bytes decide the decoding: FF FE or FE FF goes through TextReader and ends as
		// UTF-8, while other content is taken byte for byte, less a leading EF BB BF. Files under
		// three bytes are not checked for a mark.
		unsigned char head[3] = {};
		const bool hasHead = (reader->size() >= 3) && (reader->lookahead(head, 3) == 3);
		const bool utf8Mark = hasHead && (head[0] == 0xEF) && (head[1] == 0xBB) && (head[2] == 0xBF);
		const bool utf16 = hasHead && (((head[0] == 0xFF) && (head[1] == 0xFE)) || ((head[0] == 0xFE) && (head[1] == 0xFF)));

		std::string code;
		if (utf16)
		{
			TextReader text;
			text.open(std::move(reader));
			code = TextCodec::ToUTF8(text.readAll());
		}
		else
		{
			code.resize(static_cast<size_t>(std::max<int64>(reader->size(), 0)));
			const int64 read = code.empty() ? 0 : reader->read(code.data(), static_cast<int64>(code.size()));
			// Cut to what was really read; a negative result leaves an empty section.
			code.resize(static_cast<size_t>(std::max<int64>(read, 0)));
			if (utf8Mark)
			{
				code.erase(0, 3);
			}
		}

		const int result = processSection(code.data(), code.size(), name, 0, includes);
		return (result < 0) ? result : 1;
	}

	// Gives one spelling to the different ways of writing a path, since that spelling is the key
	// that keeps a file from being added twice. It works on the text alone: links are not resolved
	// and the file need not exist.
	std::string ScriptBuilder::AbsolutePath(const std::string& fileName)
	{
		std::string path = fileName;
		if (!path.starts_with('/'))
		{
			std::error_code error;
			const std::string folder = std::filesystem::current_path(error).string();
			path = folder + "/" + path;
		}

		// Has to come before the "/./" and "/../" steps, which look for forward slashes only.
		for (char& ch : path)
		{
			if (ch == '\\')
			{
				ch = '/';
			}
		}
		ReplaceAll(path, "/./", "/");

		// Each "/../" goes with the segment before it; with no segment before it, it stays.
		for (size_t at = path.find("/../"); at != std::string::npos; at = path.find("/../"))
		{
			if (at == 0)
			{
				break;
			}
			const size_t segment = path.rfind('/', at - 1);
			if (segment == std::string::npos)
			{
				break;
			}
			// The slash that ends "/../" is kept. In "/a/b/../c.as" the match is at 4 and the
			// segment starts at 2, so 5 characters go and "/a/c.as" is left.
			path.erase(segment, at + 3 - segment);
		}
		return path;
	}

	// Loads an included file. Unlike the overload for a FilePathView, it reports failures through
	// the engine's message callback and does not look for byte order marks.
	int ScriptBuilder::AddSectionFromFile(const std::string& fileName, IncludeList& includes)
	{
		const std::string path = AbsolutePath(fileName);
		// Recorded before the file's own includes are followed, which ends a cycle: when two files
		// include each other, the second visit finds the name and returns 0.
		if (!m_addedSections.insert(path).second)
		{
			return 0;
		}

		std::FILE* file = std::fopen(path.c_str(), "rb");
		if (file == nullptr)
		{
			m_engine->WriteMessage(path.c_str(), 0, 0, asMSGTYPE_ERROR,
			                       ("Failed to open script file '" + path + "'").c_str());
			return -1;
		}

		std::string code;
		// A folder opens too, and tells a length it has no bytes for: only a regular file is read.
		struct stat status{};
		const bool regular = (::fstat(::fileno(file), &status) == 0) && S_ISREG(status.st_mode);
		std::fseek(file, 0, SEEK_END);
		const long length = regular ? std::ftell(file) : -1;
		std::fseek(file, 0, SEEK_SET);
		if (length < 0)
		{
			std::fclose(file);
			m_engine->WriteMessage(path.c_str(), 0, 0, asMSGTYPE_ERROR,
			                       ("Failed to load script file '" + path + "'").c_str());
			return -1;
		}
		// An empty file is valid and becomes an empty section; a file with a length that yields no
		// bytes is an error.
		if (length > 0)
		{
			code.resize(static_cast<size_t>(length));
			const size_t read = std::fread(code.data(), 1, code.size(), file);
			code.resize(read);
			if (read == 0)
			{
				std::fclose(file);
				m_engine->WriteMessage(path.c_str(), 0, 0, asMSGTYPE_ERROR,
				                       ("Failed to load script file '" + path + "'").c_str());
				return -1;
			}
		}
		std::fclose(file);

		const int result = processSection(code.data(), code.size(), path, 0, includes);
		return (result < 0) ? result : 1;
	}

	// Writes a decimal literal as one multiplication or division of two exactly representable
	// numbers, so that the result is rounded only once. "0.1" becomes "(1.0/10.0)" and "1.5e3f"
	// becomes "(15.0f*100.0f)". A token that does not fit the pattern or the limits comes back
	// unchanged.
	std::string ScriptBuilder::ExactDecimalLiteral(const std::string& token)
	{
		// digits [. digits] [e|E [+|-] digits] [f|F], with a fraction or an exponent (whole numbers are exact).
		size_t at = 0;
		std::string digits;
		while ((at < token.size()) && std::isdigit(static_cast<unsigned char>(token[at])))
		{
			digits += token[at++];
		}
		int fractionDigits = 0;
		bool decimal = false;
		if ((at < token.size()) && (token[at] == '.'))
		{
			decimal = true;
			++at;
			while ((at < token.size()) && std::isdigit(static_cast<unsigned char>(token[at])))
			{
				digits += token[at++];
				++fractionDigits;
			}
		}
		int exponent = 0;
		if ((at < token.size()) && ((token[at] == 'e') || (token[at] == 'E')))
		{
			decimal = true;
			++at;
			bool negative = false;
			if ((at < token.size()) && ((token[at] == '+') || (token[at] == '-')))
			{
				negative = (token[at++] == '-');
			}
			const size_t first = at;
			// At most four exponent digits are read, which keeps the int from overflowing. A fifth
			// one stays unread, so the end check below returns the token as it was.
			while ((at < token.size()) && std::isdigit(static_cast<unsigned char>(token[at])) && (at - first < 4))
			{
				exponent = exponent * 10 + (token[at++] - '0');
			}
			if (at == first)
			{
				return token;
			}
			exponent = negative ? -exponent : exponent;
		}
		const bool isFloat = (at + 1 == token.size()) && ((token[at] == 'f') || (token[at] == 'F'));
		if (!decimal || digits.empty() || ((at != token.size()) && !isFloat))
		{
			return token;
		}

		const size_t significant = digits.find_first_not_of('0');
		if (significant == std::string::npos)
		{
			return token; // zero is exact
		}
		// Leading zeros would use up the digit limit without adding to the value: "0.001" has the
		// digits "0001" but needs only "1".
		digits.erase(0, significant);
		// The value is digits * 10^scale. For "1.5e3" that is 15 with 3 - 1 = 2; for "1.5e1" the
		// scale is 0 and "15.0" is enough.
		const int scale = exponent - fractionDigits;

		// Both operands must be exact: the whole number below 2^53 (2^24 for float), the power of ten too.
		const size_t maxDigits = isFloat ? 7 : 15;
		const int maxScale = isFloat ? 10 : 22;
		if ((digits.size() > maxDigits) || (scale > maxScale) || (scale < -maxScale))
		{
			return token;
		}

		const std::string suffix = isFloat ? ".0f" : ".0";
		if (scale == 0)
		{
			return digits + suffix;
		}
		const std::string power = "1" + std::string(static_cast<size_t>(std::abs(scale)), '0') + suffix;
		// The parentheses keep the pair one operand: in "x / 0.1" the division by 10.0 must happen
		// before the division of x.
		return "(" + digits + suffix + ((scale < 0) ? "/" : "*") + power + ")";
	}

	// Rebuilds m_code token by token, so digits inside strings, comments and identifiers are left
	// alone. Replacements can shift columns, but they hold no newline and rows stay put.
	void ScriptBuilder::rewriteDecimalLiterals()
	{
		std::string rewritten;
		rewritten.reserve(m_code.size());
		size_t pos = 0;
		while (pos < m_code.size())
		{
			size_t length = 0;
			const asETokenClass kind = token(pos, length);
			length = std::min(length, m_code.size() - pos);
			const std::string text = m_code.substr(pos, length);
			if ((kind == asTC_VALUE) && std::isdigit(static_cast<unsigned char>(text.front())))
			{
				rewritten += ExactDecimalLiteral(text);
			}
			else
			{
				rewritten += text;
			}
			pos += length;
		}
		m_code = std::move(rewritten);
	}

	int ScriptBuilder::BuildModule()
	{
		const int result = m_module->Build();
		return (result < 0) ? result : 0;
	}

	// Classifies the token at pos using the engine's own tokenizer, so strings and comments are
	// cut just as the compiler cuts them. Needs the engine from StartNewModule().
	asETokenClass ScriptBuilder::token(const size_t pos, size_t& length) const
	{
		asUINT tokenLength = 0;
		const asETokenClass kind = m_engine->ParseToken(&m_code[pos], m_code.size() - pos, &tokenLength);
		// A token is never empty: the walk must move on even over bytes the tokenizer does not take.
		length = std::max<size_t>(tokenLength, 1);
		return kind;
	}

	// Overwrites a range with spaces but keeps its newlines, so both the length and the row
	// numbers of the section stay the same. The range may run past the end of the text.
	void ScriptBuilder::blank(const size_t start, const size_t length)
	{
		for (size_t i = start; (i < start + length) && (i < m_code.size()); ++i)
		{
			if (m_code[i] != '\n')
			{
				m_code[i] = ' ';
			}
		}
	}

	int ScriptBuilder::processSection(const char* code, const size_t length, const std::string& sectionName,
	                                  const int lineOffset, IncludeList& includes)
	{
		m_code.assign(code, length);
		m_currentClass.clear();
		m_currentNamespace.clear();

		// Comes before the directives, so that an #include inside a removed block is never
		// followed.
		removeConditionalBlocks();

		IncludeList sectionIncludes;
		if (const int result = processDirectives(sectionName, sectionIncludes); result < 0)
		{
			return result;
		}

		rewriteDecimalLiterals();

		// The module is built only after all sections are added, and by then the includes below
		// have overwritten m_code. The engine therefore needs its own copy of the text.
		m_engine->SetEngineProperty(asEP_COPY_SCRIPT_SECTIONS, true);
		m_module->AddScriptSection(sectionName.c_str(), m_code.data(), m_code.size(), lineOffset);

		if (!sectionIncludes.empty())
		{
			const size_t slash = sectionName.find_last_of("/\\");
			// Relative targets start from the including section's folder: "/s/main.as" with
			// "lib/a.as" gives "/s/lib/a.as". A section name without a slash gives no folder, and
			// AbsolutePath() then uses the current directory.
			const std::string base = (slash == std::string::npos) ? std::string{} : sectionName.substr(0, slash + 1);
			for (const std::string& target : sectionIncludes)
			{
				const std::string path = target.starts_with('/') ? target : (base + target);
				// Listed before the file is opened, so the list also holds repeated targets and
				// one that fails to load.
				includes.push_back(path);
				if (const int result = AddSectionFromFile(path, includes); result < 0)
				{
					return result;
				}
			}
		}
		return 0;
	}

	// Blanks each "#if WORD" and, through excludeBlock(), what follows up to its #endif. Other
	// directives stay in the text for processDirectives().
	void ScriptBuilder::removeConditionalBlocks()
	{
		int nested = 0;
		size_t pos = 0;
		while (pos < m_code.size())
		{
			size_t length = 0;
			const asETokenClass kind = token(pos, length);
			if ((kind == asTC_UNKNOWN) && (m_code[pos] == '#') && (pos + 1 < m_code.size()))
			{
				const size_t start = pos++;
				token(pos, length);
				const std::string name = m_code.substr(pos, length);
				if (name == "if")
				{
					pos += length;
					asETokenClass next = token(pos, length);
					if (next == asTC_WHITESPACE)
					{
						pos += length;
						next = token(pos, length);
					}
					if ((next == asTC_IDENTIFIER) && (pos < m_code.size()))
					{
						const std::string word = m_code.substr(pos, length);
						pos += length;
						blank(start, pos - start);
						if (IsDefinedWord(word))
						{
							++nested;
						}
						else
						{
							pos = excludeBlock(pos);
						}
					}
				}
				else if ((name == "endif") && (nested > 0))
				{
					pos += length;
					blank(start, pos - start);
					--nested;
				}
				continue;
			}
			pos += length;
		}
	}

	// Blanks from behind an opening "#if WORD" through its matching #endif and returns the
	// position after it. Inner #if directives are counted, so their #endif does not end the block
	// early; with no match, the text is blanked to its end.
	size_t ScriptBuilder::excludeBlock(size_t pos)
	{
		int nested = 0;
		while (pos < m_code.size())
		{
			size_t length = 0;
			const asETokenClass kind = token(pos, length);
			if ((kind == asTC_UNKNOWN) && (m_code[pos] == '#'))
			{
				m_code[pos++] = ' ';
				if (pos >= m_code.size())
				{
					break;
				}
				token(pos, length);
				const std::string name = m_code.substr(pos, length);
				blank(pos, length);
				pos += length;
				if (name == "if")
				{
					++nested;
				}
				else if (name == "endif")
				{
					if (nested == 0)
					{
						break;
					}
					--nested;
				}
				continue;
			}
			blank(pos, length);
			pos += length;
		}
		return pos;
	}

	// Walks the declarations outside function bodies, collects and blanks #include lines, and
	// blanks metadata and shebang lines. Class and namespace bodies are entered so that metadata
	// on their members is found too; other declarations are skipped whole. Included files are only
	// noted here, because loading one would overwrite the m_code being walked.
	int ScriptBuilder::processDirectives(const std::string& sectionName, IncludeList& sectionIncludes)
	{
		size_t pos = 0;
		while (pos < m_code.size())
		{
			size_t length = 0;
			asETokenClass kind = token(pos, length);
			if ((kind == asTC_COMMENT) || (kind == asTC_WHITESPACE))
			{
				pos += length;
				continue;
			}

			const std::string word = m_code.substr(pos, length);
			// Modifiers are stepped over singly so that a following "class" is recognised.
			// Otherwise skipStatement() would pass over the whole class body and leave its
			// metadata in the text.
			if ((word == "shared") || (word == "abstract") || (word == "mixin") || (word == "external"))
			{
				pos += length;
				continue;
			}

			if (m_currentClass.empty() && ((word == "class") || (word == "interface")))
			{
				do
				{
					pos += length;
					if (pos >= m_code.size())
					{
						break;
					}
					kind = token(pos, length);
				} while ((kind == asTC_COMMENT) || (kind == asTC_WHITESPACE));

				if ((pos < m_code.size()) && (kind == asTC_IDENTIFIER))
				{
					m_currentClass = m_code.substr(pos, length);
					while (pos < m_code.size())
					{
						token(pos, length);
						if (m_code[pos] == '{')
						{
							++pos;
							break;
						}
						// A declaration that ends in a semicolon has no body, so no closing brace
						// will come to clear the class name.
						if (m_code[pos] == ';')
						{
							m_currentClass.clear();
							++pos;
							break;
						}
						pos += length;
					}
				}
				continue;
			}

			// Tested before the namespace's brace: a class inside a namespace closes first.
			if (!m_currentClass.empty() && (word == "}"))
			{
				m_currentClass.clear();
				pos += length;
				continue;
			}

			if (word == "namespace")
			{
				do
				{
					pos += length;
					if (pos >= m_code.size())
					{
						break;
					}
					kind = token(pos, length);
				} while ((kind == asTC_COMMENT) || (kind == asTC_WHITESPACE));

				if ((pos < m_code.size()) && (kind == asTC_IDENTIFIER))
				{
					const std::string name = m_code.substr(pos, length);
					// One name is added per opening brace, so each closing brace can drop one: "A"
					// becomes "A::B" and returns to "A".
					m_currentNamespace = m_currentNamespace.empty() ? name : (m_currentNamespace + "::" + name);
				}
				while (pos < m_code.size())
				{
					token(pos, length);
					if (m_code[pos] == '{')
					{
						++pos;
						break;
					}
					pos += length;
				}
				continue;
			}

			if (!m_currentNamespace.empty() && (word == "}"))
			{
				const size_t separator = m_currentNamespace.rfind("::");
				if (separator == std::string::npos)
				{
					m_currentNamespace.clear();
				}
				else
				{
					m_currentNamespace.erase(separator);
				}
				pos += length;
				continue;
			}

			// Only a bracket that begins a declaration gets here. Array types and index
			// expressions lie inside statements that skipStatement() has already passed.
			if (word == "[")
			{
				pos = blankMetadata(pos);
				continue;
			}

			if ((word == "#") && (pos + 1 < m_code.size()))
			{
				const size_t start = pos;
				pos += length;
				kind = token(pos, length);
				if (kind == asTC_IDENTIFIER)
				{
					const std::string name = m_code.substr(pos, length);
					if (name == "include")
					{
						pos += length;
						kind = token(pos, length);
						if (kind == asTC_WHITESPACE)
						{
							pos += length;
							kind = token(pos, length);
						}
						// A length above 2 means there is at least one character between the
						// quotes; an empty name is not collected.
						if ((kind == asTC_VALUE) && (length > 2) && ((m_code[pos] == '"') || (m_code[pos] == '\'')))
						{
							sectionIncludes.push_back(m_code.substr(pos + 1, length - 2));
							pos += length;
							blank(start, pos - start);
						}
					}
					else if (name == "pragma")
					{
						m_engine->WriteMessage(sectionName.c_str(), 0, 0, asMSGTYPE_ERROR, "Invalid #pragma directive");
						// Stops processSection() before the section reaches the module.
						return -1;
					}
				}
				else if (m_code[pos] == '!')
				{
					// A shebang line.
					while ((pos < m_code.size()) && (m_code[pos] != '\n'))
					{
						++pos;
					}
					blank(start, pos - start);
				}
				continue;
			}

			pos = skipStatement(pos);
		}
		return 0;
	}

	// Blanks bracketed metadata, nested brackets included: "[a[0]]" goes through levels 1, 2, 1,
	// 0. Brackets inside a string do not count, as the string is a single token. Without a closing
	// bracket the rest of the text is blanked.
	size_t ScriptBuilder::blankMetadata(size_t pos)
	{
		for (;;)
		{
			int level = 0;
			while (pos < m_code.size())
			{
				size_t length = 0;
				const asETokenClass kind = token(pos, length);
				if (kind != asTC_WHITESPACE)
				{
					if (m_code[pos] == '[')
					{
						++level;
					}
					else if (m_code[pos] == ']')
					{
						--level;
					}
					blank(pos, length);
				}
				pos += length;
				if (level == 0)
				{
					break;
				}
			}

			// Another bracket after only whitespace and comments belongs to the same declaration.
			size_t next = pos;
			while (next < m_code.size())
			{
				size_t length = 0;
				const asETokenClass kind = token(next, length);
				if ((kind != asTC_WHITESPACE) && (kind != asTC_COMMENT))
				{
					break;
				}
				next += length;
			}
			if ((next < m_code.size()) && (m_code[next] == '['))
			{
				pos = next;
				continue;
			}
			return pos;
		}
	}

	// Returns the position after the first semicolon or after the first complete brace block,
	// whichever comes first. For "int[] a = {1, 2};" that is after the brace, and the leftover
	// semicolon is skipped as a statement of its own by the next call. Unfinished text leads to
	// its end.
	size_t ScriptBuilder::skipStatement(size_t pos)
	{
		while (pos < m_code.size())
		{
			size_t length = 0;
			const asETokenClass kind = token(pos, length);
			if ((kind != asTC_COMMENT) && (kind != asTC_VALUE))
			{
				if (m_code[pos] == ';')
				{
					return pos + 1;
				}
				if (m_code[pos] == '{')
				{
					++pos;
					int level = 1;
					while ((level > 0) && (pos < m_code.size()))
					{
						const asETokenClass inner = token(pos, length);
						if ((inner != asTC_COMMENT) && (inner != asTC_VALUE))
						{
							if (m_code[pos] == '{')
							{
								++level;
							}
							else if (m_code[pos] == '}')
							{
								--level;
							}
						}
						pos += length;
					}
					return pos;
				}
			}
			pos += length;
		}
		return pos;
	}
}

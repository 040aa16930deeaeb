// zelvo_script_api [--check] [--time] <folder>
// Starts the script host in a headless engine and writes the script API reference (script-api.md) and the editors'
// declarations file (as.predefined) into <folder>; with --check it compares them with the files there instead and
// names the first line that differs. --time prints how long the host took to start (its registration) to standard
// error. Exit status: 0 done or up to date, 1 out of date or not written, 2 bad command line.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <angelscript.h>
#include "ScriptApiReference.hpp"
#include "core/engine/EngineHooks.hpp"
#include "core/engine/EngineProcess.hpp"
#include "zlv/EngineOptions.hpp"
#include "zlv/Script.hpp"

namespace
{
	// Before start-up, as the engine requires: the tool needs no window.
	[[maybe_unused]] const bool g_renderer = (zlv::SetEngineOption(zlv::EngineOption::Renderer::Headless), true);

	struct Options
	{
		bool check = false;
		bool time = false;
		std::filesystem::path folder;
	};

	std::optional<Options> ParseOptions(const std::vector<std::string>& arguments)
	{
		Options options;
		bool haveFolder = false;
		for (const std::string& argument : arguments)
		{
			if (argument == "--check")
			{
				options.check = true;
			}
			else if (argument == "--time")
			{
				options.time = true;
			}
			else if (!argument.starts_with("--") && !haveFolder)
			{
				options.folder = argument;
				haveFolder = true;
			}
			else
			{
				return std::nullopt;
			}
		}
		return haveFolder ? std::optional<Options>{options} : std::nullopt;
	}

	std::optional<std::string> ReadFile(const std::filesystem::path& path)
	{
		std::ifstream file{path, std::ios::binary};
		if (!file)
		{
			return std::nullopt;
		}
		return std::string{std::istreambuf_iterator<char>{file}, std::istreambuf_iterator<char>{}};
	}

	// Leaves a file that already holds the text alone, so that its time stamp says when the API last changed.
	bool WriteFile(const std::filesystem::path& path, const std::string& text)
	{
		if (ReadFile(path) == text)
		{
			return true;
		}
		const std::filesystem::path temporary = path.string() + ".new";
		{
			std::ofstream file{temporary, std::ios::binary | std::ios::trunc};
			file << text;
			if (!file.flush())
			{
				return false;
			}
		}
		std::error_code error;
		std::filesystem::rename(temporary, path, error);
		return !error;
	}

	int Run(const Options& options)
	{
		const auto started = std::chrono::steady_clock::now();
		AngelScript::asIScriptEngine* engine = zlv::Script::GetEngine();
		const auto elapsed = std::chrono::steady_clock::now() - started;
		if (engine == nullptr)
		{
			std::fprintf(stderr, "zelvo_script_api: the script host did not start\n");
			return 1;
		}
		const zlv::ScriptApi::Reference reference = zlv::ScriptApi::Describe(engine);
		if (options.time)
		{
			std::fprintf(stderr, "zelvo_script_api: the script host started in %.1f ms (%zu declarations)\n",
			             std::chrono::duration<double, std::milli>(elapsed).count(), reference.counts.declarations());
		}

		const std::pair<std::string_view, const std::string*> files[] = {
		    {zlv::ScriptApi::MarkdownFile, &reference.markdown},
		    {zlv::ScriptApi::PredefinedFile, &reference.predefined},
		};
		int status = 0;
		if (!options.check)
		{
			std::error_code error;
			std::filesystem::create_directories(options.folder, error);
		}
		for (const auto& [name, text] : files)
		{
			const std::filesystem::path path = options.folder / name;
			if (options.check)
			{
				const std::optional<std::string> committed = ReadFile(path);
				const zlv::ScriptApi::Difference difference =
				    zlv::ScriptApi::FirstDifference(committed.value_or(std::string{}), *text);
				if (!committed)
				{
					std::fprintf(stderr, "%s: cannot be read\nRegenerate with: %s\n", path.string().c_str(),
					             std::string{zlv::ScriptApi::RegenerateCommand}.c_str());
					status = 1;
				}
				else if (difference.line != 0)
				{
					std::fprintf(stderr, "%s\n", zlv::ScriptApi::Explain(path.string(), difference).c_str());
					status = 1;
				}
			}
			else if (!WriteFile(path, *text))
			{
				std::fprintf(stderr, "zelvo_script_api: cannot write %s\n", path.string().c_str());
				status = 1;
			}
		}
		if ((status == 0) && !options.check)
		{
			std::printf("zelvo_script_api: %s and %s in %s hold %zu declarations\n",
			            std::string{zlv::ScriptApi::MarkdownFile}.c_str(),
			            std::string{zlv::ScriptApi::PredefinedFile}.c_str(), options.folder.string().c_str(),
			            reference.counts.declarations());
		}
		return status;
	}
}

void Main()
{
	zlv::detail::CommandLineArgv argv;
	std::vector<std::string> arguments;
	for (int i = 1; i < *argv.argc(); ++i)
	{
		arguments.emplace_back(argv.argv()[i]);
	}
	const std::optional<Options> options = ParseOptions(arguments);
	if (!options)
	{
		std::fprintf(stderr, "usage: zelvo_script_api [--check] [--time] <folder>\n"
		                     "  writes script-api.md and as.predefined into <folder> (--check: compares instead)\n");
		zlv::EngineHooks::SetNormalExitCode(2);
		return;
	}
	zlv::EngineHooks::SetNormalExitCode(Run(*options));
}

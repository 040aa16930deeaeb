#pragma once
// Rows repeated over a list of types, one row per type (a Max for every number type, a Parse for every value type).
// Each declaration is made from a pattern and kept in the table until its rows are applied:
//
//   TypeRows table;
//   table.forEach(TypeList<int32, double>{}, [&]<class T>(const Named<T> type) {
//       return Function<&Max<T>>(table.text("{0} Max({0}, {0})", type.name));
//   });
//   table.apply(engine);
//
// The rows keep the order of the calls, and within a call the order of the types.
#include <deque>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>
#include <fmt/format.h>
#include "script/bindings/Registration.hpp"

namespace zlv::ScriptBinding
{
	template <class... T>
	struct TypeList
	{
	};

	// A C++ type with the name scripts know it by.
	template <class T>
	struct Named
	{
		const char* name;
	};

	// The script name of a primitive type.
	template <class T>
	constexpr const char* PrimitiveName = nullptr;
	template <>
	inline constexpr const char* PrimitiveName<bool> = "bool";
	template <>
	inline constexpr const char* PrimitiveName<uint8> = "uint8";
	template <>
	inline constexpr const char* PrimitiveName<uint16> = "uint16";
	template <>
	inline constexpr const char* PrimitiveName<uint32> = "uint32";
	template <>
	inline constexpr const char* PrimitiveName<uint64> = "uint64";
	template <>
	inline constexpr const char* PrimitiveName<int8> = "int8";
	template <>
	inline constexpr const char* PrimitiveName<int16> = "int16";
	template <>
	inline constexpr const char* PrimitiveName<int32> = "int32";
	template <>
	inline constexpr const char* PrimitiveName<int64> = "int64";
	template <>
	inline constexpr const char* PrimitiveName<float> = "float";
	template <>
	inline constexpr const char* PrimitiveName<double> = "double";

	// "uint8" as "Uint8", the form names such as RandomUint8 and ParseUint8 take.
	[[nodiscard]] inline std::string Capitalized(const char* name)
	{
		std::string text = name;
		if (!text.empty() && ('a' <= text.front()) && (text.front() <= 'z'))
		{
			text.front() = static_cast<char>(text.front() - 'a' + 'A');
		}
		return text;
	}

	class TypeRows
	{
	public:
		// A declaration made from a pattern in fmt's syntax, alive as long as the table.
		template <class... A>
		[[nodiscard]] const char* text(fmt::format_string<A...> pattern, A&&... args)
		{
			return m_text.emplace_back(fmt::format(pattern, std::forward<A>(args)...)).c_str();
		}

		void add(const Row& row) { m_rows.push_back(row); }

		void add(std::span<const Row> rows) { m_rows.insert(m_rows.end(), rows.begin(), rows.end()); }

		// The row `makeRow(Named<T>{...})` for each primitive type T of the list (a `makeRow` that returns nothing
		// adds its rows itself).
		template <class... T, class MakeRow>
		void forEach(TypeList<T...>, MakeRow&& makeRow)
		{
			static_assert(((PrimitiveName<T> != nullptr) && ...), "primitive script types");
			forEach(std::tuple{Named<T>{PrimitiveName<T>}...}, makeRow);
		}

		// The same for a list of named types.
		template <class... T, class MakeRow>
		void forEach(const std::tuple<Named<T>...>& types, MakeRow&& makeRow)
		{
			const auto one = [&](const auto& type) {
				if constexpr (std::is_void_v<decltype(makeRow(type))>)
				{
					makeRow(type);
				}
				else
				{
					add(makeRow(type));
				}
			};
			std::apply([&](const auto&... type) { (one(type), ...); }, types);
		}

		[[nodiscard]] std::span<const Row> rows() const noexcept { return m_rows; }

		void apply(asIScriptEngine* engine) const { Apply(engine, m_rows); }

	private:
		// A deque keeps every string where it is as the table grows, so the rows' pointers stay valid.
		std::deque<std::string> m_text;
		std::vector<Row> m_rows;
	};
}

#pragma once
// A function or member pointer taken apart once for every adapter: its class (void for a free function), result,
// arguments and constness. noexcept is dropped, so one specialisation serves both.
#include <cstddef>
#include <tuple>
#include <type_traits>

namespace zlv::ScriptBinding
{
	template <class F>
	struct Signature;

	template <class R, class... A>
	struct Signature<R (*)(A...)>
	{
		using Class = void;
		using Result = R;
		using Arguments = std::tuple<A...>;
		using Plain = R (*)(A...);
		static constexpr bool member = false;
		static constexpr bool constant = false;
		static constexpr size_t arity = sizeof...(A);
	};

	template <class R, class... A>
	struct Signature<R (*)(A...) noexcept> : Signature<R (*)(A...)>
	{
	};

	template <class C, class R, class... A>
	struct Signature<R (C::*)(A...)>
	{
		using Class = C;
		using Result = R;
		using Arguments = std::tuple<A...>;
		using Plain = R (C::*)(A...);
		static constexpr bool member = true;
		static constexpr bool constant = false;
		static constexpr size_t arity = sizeof...(A);
	};

	template <class C, class R, class... A>
	struct Signature<R (C::*)(A...) const>
	{
		using Class = C;
		using Result = R;
		using Arguments = std::tuple<A...>;
		using Plain = R (C::*)(A...) const;
		static constexpr bool member = true;
		static constexpr bool constant = true;
		static constexpr size_t arity = sizeof...(A);
	};

	template <class C, class R, class... A>
	struct Signature<R (C::*)(A...) noexcept> : Signature<R (C::*)(A...)>
	{
	};

	template <class C, class R, class... A>
	struct Signature<R (C::*)(A...) const noexcept> : Signature<R (C::*)(A...) const>
	{
	};

	// The last parameter of a free function: the object of a wrapper that takes it last.
	template <class F>
	using LastArgument =
	    std::tuple_element_t<Signature<F>::arity - 1, typename Signature<F>::Arguments>;
}

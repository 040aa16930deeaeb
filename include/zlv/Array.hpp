/*
 * Inherits publicly from std::vector, so an array can be passed wherever a vector reference is
 * taken, and converts implicitly from a vector, copying an lvalue and taking over an rvalue's
 * storage.
 */
#pragma once
// Array<T>: the engine's dynamic array, a standard vector with engine members.
#include <stdexcept>
#include <vector>
#include "Common.hpp"

namespace zlv
{
	template <class T, class Allocator = std::allocator<T>>
	class Array : public std::vector<T, Allocator>
	{
	public:
		using base_type = std::vector<T, Allocator>;
		using base_type::base_type;

		Array() = default;
		Array(const base_type& other) : base_type(other) {}
		Array(base_type&& other) noexcept : base_type(std::move(other)) {}

		[[nodiscard]] bool isEmpty() const noexcept { return this->empty(); }
		explicit operator bool() const noexcept { return !this->empty(); }

		// An index equal to the size throws too, since end() cannot be erased. Later elements move
		// down by one, which invalidates iterators from the index on.
		Array& remove_at(std::size_t index)
		{
			if (index >= this->size())
			{
				throw std::out_of_range("Array::remove_at(): index out of range");
			}
			this->erase(this->begin() + static_cast<std::ptrdiff_t>(index));
			return *this;
		}
	};
}

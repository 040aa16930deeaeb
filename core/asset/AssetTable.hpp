#pragma once
// The id table of one object kind of one component: id -> owned object, guarded by a mutex of its own.
//
// Id 0 holds the kind's null object for the component's whole life. Other ids come from a 64-bit counter that starts
// at 1 and never hands out an id twice until it wraps; after the wrap, free ids are searched upwards.
#include <absl/container/flat_hash_map.h>
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>
#include "zlv/AssetHandle.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/String.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv
{
	namespace detail
	{
		// One release for the asset monitor; does nothing while no engine object or monitor exists.
		void ReportAssetReleased() noexcept;

		// One creation for the asset monitor; handle constructors call it whatever id they got.
		void ReportAssetCreated() noexcept;

		struct AssetIDHash
		{
			[[nodiscard]] size_t operator()(const uint64 id) const noexcept
			{
				// The id's eight bytes in memory order, which is little-endian on every target we build for.
				return static_cast<size_t>(HashFNV1a64(&id, sizeof(id)));
			}
		};
	}

	template <class Data>
	class AssetTable
	{
	public:
		using DataPtr = std::unique_ptr<Data>;
		using MapType = absl::flat_hash_map<uint64, DataPtr, detail::AssetIDHash>;

		// The full id space ends at 2^64 - 1, which is never issued. A smaller limit shrinks the id space so that
		// running out of ids can be exercised; components always use the default.
		static constexpr uint64 FullIDLimit = ~uint64{0};

		explicit AssetTable(StringView kindName, const uint64 idLimit = FullIDLimit)
		    : m_kindName{kindName}, m_idLimit{idLimit}
		{
		}

		AssetTable(const AssetTable&) = delete;
		AssetTable& operator=(const AssetTable&) = delete;

		~AssetTable() { destroy(); }

		// Called once by the component's initialisation, before any other thread can reach the table.
		void setNullData(DataPtr data)
		{
			m_data[0] = std::move(data);
			m_size.store(m_data.size(), std::memory_order_relaxed);
		}

		// Takes the object and returns its new id, or 0 (the object destroyed) when no id is left.
		[[nodiscard]] uint64 add(DataPtr data)
		{
			DataPtr doomed;
			uint64 id = 0;
			{
				std::lock_guard lock{m_mutex};
				id = issueID();
				if (id != 0)
				{
					m_data.emplace(id, std::move(data));
					m_size.store(m_data.size(), std::memory_order_relaxed);
				}
				else
				{
					doomed = std::move(data);
				}
			}
			return id;
		}

		// The object of an id, or null for an id the table does not hold; never inserts.
		[[nodiscard]] Data* operator[](const uint64 id)
		{
			std::lock_guard lock{m_mutex};
			const auto it = m_data.find(id);
			return (it == m_data.end()) ? nullptr : it->second.get();
		}

		template <class AssetType>
		[[nodiscard]] Data* operator[](const AssetID<AssetType> id)
		{
			return (*this)[id.value()];
		}

		// Destroys the object of a non-null id and reports the release; unknown ids change nothing.
		void erase(const uint64 id)
		{
			if (id == 0)
			{
				return;
			}

			std::lock_guard lock{m_mutex};
			const auto it = m_data.find(id);
			if (it == m_data.end())
			{
				return;
			}
			it->second.reset();
			m_data.erase(it);
			m_size.store(m_data.size(), std::memory_order_relaxed);
			detail::ReportAssetReleased();
		}

		template <class AssetType>
		void erase(const AssetID<AssetType> id)
		{
			erase(id.value());
		}

		// Destroys every object, the null object included.
		void destroy()
		{
			std::lock_guard lock{m_mutex};
			for (auto& entry : m_data)
			{
				entry.second.reset();
			}
			m_data.clear();
			m_size.store(0, std::memory_order_relaxed);
		}

		// Entries including the null object; takes no lock.
		[[nodiscard]] size_t size() const noexcept { return m_size.load(std::memory_order_relaxed); }

		[[nodiscard]] const String& kindName() const noexcept { return m_kindName; }

		// Unlocked iteration, for the owner's thread only when no other thread can add or erase.
		[[nodiscard]] auto begin() noexcept { return m_data.begin(); }
		[[nodiscard]] auto end() noexcept { return m_data.end(); }

		[[nodiscard]] std::mutex& mutex() noexcept { return m_mutex; }

		// Moves the counter, to reach the end of the id space without issuing every id.
		void setLastIssuedID(const uint64 id) noexcept
		{
			std::lock_guard lock{m_mutex};
			m_lastID = id;
		}

	private:
		String m_kindName;

		uint64 m_idLimit = FullIDLimit;

		MapType m_data;

		std::atomic<size_t> m_size{0};

		uint64 m_lastID = 0;

		bool m_wrapped = false;

		std::mutex m_mutex;

		// Counts modulo the id space, as 64-bit arithmetic does for the full space.
		uint64 advance() noexcept
		{
			m_lastID = (m_lastID == m_idLimit) ? 0 : (m_lastID + 1);
			return m_lastID;
		}

		// Under the lock. 0 when nothing can be issued.
		[[nodiscard]] uint64 issueID()
		{
			if (advance() == m_idLimit)
			{
				m_lastID = 0;
				m_wrapped = true;
			}

			if (!m_wrapped)
			{
				return m_lastID;
			}

			if (m_data.size() >= (m_idLimit - 1))
			{
				ZLV_LOG_FAIL(U"❌ No more " + m_kindName + U"s can be created");
				return 0;
			}

			for (;;)
			{
				if (advance() == m_idLimit)
				{
					return 0;
				}

				if (!m_data.contains(m_lastID))
				{
					return m_lastID;
				}
			}
		}
	};
}

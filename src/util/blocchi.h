#pragma once
// Values kept in blocks of N: a long run's rows are neither moved as they grow nor each given an
// allocation, and a block small enough comes from the pages freed by the run before.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace velmo::util {

template <class T, std::size_t N>
class Blocchi {
public:
    void push_back(T v) { aggiungi() = std::move(v); }
    // The next value, made in its place.
    T& aggiungi() {
        if (n_ % N == 0)
            blocchi_.push_back(std::make_unique<T[]>(N));
        return blocchi_.back()[n_++ % N];
    }
    std::size_t size() const { return n_; }
    const T& operator[](std::size_t i) const { return blocchi_[i / N][i % N]; }

private:
    std::vector<std::unique_ptr<T[]>> blocchi_;
    std::size_t n_ = 0;
};

} // namespace velmo::util

#pragma once
// Values kept in blocks of N: a long run's rows are neither moved as they grow nor each given an
// allocation, and a block small enough comes from the pages freed by the run before.
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace velmo::util {

template <class T, std::size_t N>
class Blocchi {
public:
    Blocchi() = default;
    Blocchi(const Blocchi&) = delete;
    Blocchi& operator=(const Blocchi&) = delete;
    Blocchi(Blocchi&& o) noexcept : blocchi_(std::move(o.blocchi_)), n_(std::exchange(o.n_, 0)) { o.blocchi_.clear(); }
    Blocchi& operator=(Blocchi&& o) noexcept {
        if (this != &o) {
            distruggi();
            blocchi_ = std::move(o.blocchi_);
            n_ = std::exchange(o.n_, 0);
            o.blocchi_.clear();
        }
        return *this;
    }
    ~Blocchi() { distruggi(); }

    void push_back(const T& v) {
        ::new (posto()) T(v);
        ++n_;
    }
    void push_back(T&& v) {
        ::new (posto()) T(std::move(v));
        ++n_;
    }
    // The next value, made in its place.
    T& aggiungi() {
        T* t = ::new (posto()) T();
        ++n_;
        return *t;
    }
    std::size_t size() const { return n_; }
    const T& operator[](std::size_t i) const { return blocchi_[i / N].get()[i % N]; }

private:
    // A block is raw memory, each value made only when it is added: made whole, a block would be
    // written once when allocated and again by its rows, each of its lines fetched twice.
    struct Libera {
        void operator()(T* p) const { ::operator delete(static_cast<void*>(p), std::align_val_t(alignof(T))); }
    };
    std::vector<std::unique_ptr<T, Libera>> blocchi_;
    std::size_t n_ = 0;

    T* posto() {
        if (n_ == blocchi_.size() * N) {
            std::unique_ptr<T, Libera> b(static_cast<T*>(::operator new(sizeof(T) * N, std::align_val_t(alignof(T)))));
            blocchi_.push_back(std::move(b));
        }
        return blocchi_.back().get() + n_ % N;
    }
    void distruggi() {
        for (std::size_t i = n_; i > 0; --i)
            blocchi_[(i - 1) / N].get()[(i - 1) % N].~T();
        blocchi_.clear();
        n_ = 0;
    }
};

} // namespace velmo::util

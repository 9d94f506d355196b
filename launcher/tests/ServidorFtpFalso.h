/*
 * Answers the FTP commands of the update's client from a map held in memory, on a thread of its
 * own that serves one control connection after another. The constructor opens the listening socket
 * and starts the thread; the destructor ends both. `arquivos` and `comandos` are shared with that
 * thread without a lock, so a test must fill the first before its client connects and read the
 * second after the client has finished.
 */
#pragma once
// A passive-mode FTP server on loopback for the update's tests: one folder ("modulos"), the
// password "segredo"; it records the commands it got.

#include <arpa/inet.h>
#include <atomic>
#include <map>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace cv::launcher::test {

// Port 0, left by the zeroed address, makes the system choose a free port, and getsockname then
// reads which one it was. Used for the control socket and again for each data connection.
inline int escuta(int &porta)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a);
    ::listen(s, 4);
    socklen_t n = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr *>(&a), &n);
    porta = ntohs(a.sin_port);
    return s;
}

// The "!" is needed because GCC warns about an ignored write() result even behind a cast to void.
inline void envia(int s, const std::string &t) { (void)!::write(s, t.data(), t.size()); }

// A passive-mode FTP server for one folder, enough for the update: it records the commands.
class ServidorFtp {
public:
    std::map<std::string, std::string> arquivos;   // name in "modulos" -> content
    // Holds whole lines without their CRLF, arguments included, in the order they arrived.
    std::vector<std::string> comandos;

    ServidorFtp()
    {
        m_escuta = escuta(m_porta);
        // Started last, when the socket and port are set, because the thread uses them at once.
        m_thread = std::thread([this] { serve(); });
    }
    ~ServidorFtp()
    {
        // The flag is set before shutdown wakes the blocked accept, whose negative result ends
        // serve(). join() also waits for a session in progress, so the client must have quit or
        // disconnected by then.
        m_fim = true;
        ::shutdown(m_escuta, SHUT_RDWR);
        ::close(m_escuta);
        m_thread.join();
    }
    int porta() const { return m_porta; }

private:
    void serve()
    {
        while (!m_fim) {
            const int c = ::accept(m_escuta, nullptr, nullptr);
            if (c < 0)
                return;
            sessao(c);
            ::close(c);
        }
    }
    void sessao(int c)
    {
        envia(c, "220 pronto\r\n");
        std::string buf, pasta = "/";
        // The data listener opened by EPSV; it is -1 while no transfer is prepared.
        int dados = -1;
        char b[512];
        for (;;) {
            const ssize_t n = ::read(c, b, sizeof b);
            if (n <= 0)
                break;
            buf.append(b, size_t(n));
            size_t fim;
            // A read may bring half a line or several. From "USER x\r\nPA" the first line is
            // handled and "PA" waits in `buf` for the rest.
            while ((fim = buf.find("\r\n")) != std::string::npos) {
                const std::string linha = buf.substr(0, fim);
                buf.erase(0, fim + 2);
                comandos.push_back(linha);
                const std::string cmd = linha.substr(0, linha.find(' '));
                // Everything after the first blank is the argument, so "RETR a b.txt" gives "a
                // b.txt" and "PWD" gives an empty one.
                const std::string arg = linha.find(' ') == std::string::npos ? "" : linha.substr(linha.find(' ') + 1);
                // Needs an EPSV before it, which opened `dados`. Closing the data connection is
                // what tells the client that the content has ended, so it comes before the 226
                // reply.
                const auto transfere = [&](const std::string &conteudo) {
                    envia(c, "150 dados\r\n");
                    const int d = ::accept(dados, nullptr, nullptr);
                    envia(d, conteudo);
                    ::close(d);
                    ::close(dados);
                    dados = -1;
                    envia(c, "226 feito\r\n");
                };
                if (cmd == "USER") envia(c, "331 senha\r\n");
                else if (cmd == "PASS") envia(c, arg == "segredo" ? "230 ok\r\n" : "530 recusado\r\n");
                else if (cmd == "PWD") envia(c, "257 \"/\"\r\n");
                else if (cmd == "CWD") {
                    pasta = arg;
                    envia(c, arg == "modulos" ? "250 ok\r\n" : "550 nao existe\r\n");
                } else if (cmd == "EPSV") {
                    int p = 0;
                    dados = escuta(p);
                    // The client reads the port between the bars, for example (|||40001|), and
                    // keeps using the address it is already connected to.
                    envia(c, "229 Entering Extended Passive Mode (|||" + std::to_string(p) + "|)\r\n");
                } else if (cmd == "TYPE") envia(c, "200 ok\r\n");
                else if (cmd == "SIZE") {
                    auto it = arquivos.find(arg);
                    envia(c, it == arquivos.end() ? "550 nao\r\n" : "213 " + std::to_string(it->second.size()) + "\r\n");
                } else if (cmd == "NLST") {
                    std::string l;
                    // One name per line; with no files the listing is empty but still transferred.
                    for (const auto &[nome, _] : arquivos)
                        l += nome + "\r\n";
                    transfere(l);
                } else if (cmd == "RETR") {
                    auto it = arquivos.find(arg);
                    if (it == arquivos.end()) envia(c, "550 nao\r\n");
                    else transfere(it->second);
                } else if (cmd == "QUIT") {
                    envia(c, "221 tchau\r\n");
                    // Ends the session at once, even with lines left in `buf`; serve() then closes
                    // the socket and accepts the next client.
                    return;
                } else envia(c, "502 nao\r\n");
            }
        }
    }
    int m_escuta = -1, m_porta = 0;
    // Atomic because the destructor sets it on one thread while serve() reads it on another.
    std::atomic<bool> m_fim{false};
    std::thread m_thread;
};

} // namespace cv::launcher::test

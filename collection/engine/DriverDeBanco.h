#pragma once
// Bank drivers, found by class name at run time.
//
// A driver is the class "TbolBanco" + the bank's three digits (TbolBanco001, TbolBanco237).
// A bank's driver holds no data of its own, so the process keeps one object per bank, made
// when the bank is registered and shared by every call, also from the server's threads: the
// operations only read what they are given. A driver class that keeps state between calls
// registers a factory instead and lives for one call, released on every path, the failing
// ones included. A driver publishes only the operations it has; asking for one it lacks
// gives nothing, which the engine reports with the call site's own message (see
// ProtocoloDeBancos.h).
//
// Declaring a driver (one file per bank under collection/banks/):
//
//     class TbolBanco237 : public DriverDeBanco {
//     public:
//         TbolBanco237()
//         {
//             publicar<GetNomeBanco>([] { return QStringLiteral("BRADESCO"); });
//             publicar<GetCampoLivreCodigoBarra>([](const TbolTitulo &t) { ... });
//             // a driver-only operation, never called by the engine:
//             publicarOutra("GerarRemessaCNAB400", std::function<bool(TbolCobranca &, QStringList &)>(...));
//         }
//     };
//     void registraBanco237() { registraDriver(QStringLiteral("TbolBanco237"), std::make_shared<const TbolBanco237>()); }
//
// and a call of registraBanco237() in registraBancos() (collection/banks/Bancos.cpp). The
// registration is a function called at start, never a static initialiser: the linker drops
// an object file of a static library that nothing references (platform/ui/ScreenRegistry.h).
// Registering and looking up may happen on any thread.
#include "collection/engine/LinhasDoRetorno.h"

#include <QString>
#include <QStringList>

#include <any>
#include <array>
#include <functional>
#include <map>
#include <memory>

namespace cv::collection {

class TbolTitulo;
class TbolCobranca;

// The six operations the engine calls, each with its name, signature and place among them.
struct GetNomeBanco {
    static constexpr int indice = 0;
    static constexpr const char *nome = "GetNomeBanco";
    using Assinatura = QString();
};
// The check digit (one or more characters) of the title's NossoNumero.
struct CalcularDigitoNossoNumero {
    static constexpr int indice = 1;
    static constexpr const char *nome = "CalcularDigitoNossoNumero";
    using Assinatura = QString(const TbolTitulo &);
};
// Positions 20 to 44 of the bar code; bank 001 answers 19 characters and the engine puts
// six zeros in front.
struct GetCampoLivreCodigoBarra {
    static constexpr int indice = 2;
    static constexpr const char *nome = "GetCampoLivreCodigoBarra";
    using Assinatura = QString(const TbolTitulo &);
};
// Replaces what the layouts print as agency/payee code, nosso número, portfolio and kind;
// each arrives holding the engine's default.
struct FormatarBoleto {
    static constexpr int indice = 3;
    static constexpr const char *nome = "FormatarBoleto";
    using Assinatura = void(const TbolTitulo &, QString &AgenciaCodigoCedente, QString &NossoNumero,
                            QString &Carteira, QString &EspecieDocumento);
};
// Appends the remittance's records (no line ends); true: write them to NomeArquivo.
struct GerarRemessa {
    static constexpr int indice = 4;
    static constexpr const char *nome = "GerarRemessa";
    using Assinatura = bool(TbolCobranca &, QStringList &);
};
// Turns the return file's lines into titles through Titulos.Adicionar.
struct LerRetorno {
    static constexpr int indice = 5;
    static constexpr const char *nome = "LerRetorno";
    using Assinatura = bool(TbolCobranca &, const LinhasDoRetorno &);
};

class DriverDeBanco {
public:
    DriverDeBanco() = default;
    DriverDeBanco(const DriverDeBanco &) = delete;
    DriverDeBanco &operator=(const DriverDeBanco &) = delete;
    virtual ~DriverDeBanco();

    // The operation published under Op's name, or nullptr (also for one published under
    // that name with another signature).
    template <class Op>
    const std::function<typename Op::Assinatura> *operacao() const
    {
        // by its place, not its name: the bar code of every boleto passes here
        return std::any_cast<std::function<typename Op::Assinatura>>(&m_daMaquina[Op::indice]);
    }
    template <class Assinatura>
    const std::function<Assinatura> *operacaoOutra(const QString &nome) const
    {
        const auto it = m_operacoes.find(nome);
        return it == m_operacoes.end() ? nullptr : std::any_cast<std::function<Assinatura>>(&it->second);
    }
    bool publica(const QString &nome) const { return m_operacoes.count(nome) != 0; }

protected:
    template <class Op>
    void publicar(std::function<typename Op::Assinatura> f)
    {
        publicarOutra(QString::fromLatin1(Op::nome), std::move(f));
    }
    template <class Assinatura>
    void publicarOutra(const QString &nome, std::function<Assinatura> f)
    {
        std::any &guardada = m_operacoes[nome];
        guardada = std::any(std::move(f));
        if (const int i = indiceDaMaquina(nome); i >= 0)
            m_daMaquina[size_t(i)] = guardada;
    }

private:
    // The place of one of the six engine operations, -1 for another name.
    static int indiceDaMaquina(const QString &nome);
    std::map<QString, std::any> m_operacoes;
    std::array<std::any, 6> m_daMaquina;   // the six again, by Op::indice
};

using FabricaDeDriver = std::function<std::unique_ptr<DriverDeBanco>()>;

// Adds or replaces the class. Names compare exactly ("TbolBanco" + three digits).
// The one object of a class without state, shared by every call:
void registraDriver(const QString &nomeDaClasse, std::shared_ptr<const DriverDeBanco> driver);
// A class made anew for every call:
void registraDriver(const QString &nomeDaClasse, FabricaDeDriver fabrica);
void removeDriver(const QString &nomeDaClasse);
bool driverRegistrado(const QString &nomeDaClasse);
QStringList driversRegistrados();
// The class's driver for one call, or nullptr when the class is not registered.
std::shared_ptr<const DriverDeBanco> criaDriver(const QString &nomeDaClasse);
// The same for "TbolBanco" + `codigo`, without putting the name together.
std::shared_ptr<const DriverDeBanco> driverDoBanco(QStringView codigo);

}  // namespace cv::collection

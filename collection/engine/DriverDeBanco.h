#pragma once
// Bank drivers, found by class name at run time.
//
// A driver is the class "TbolBanco" + the bank's three digits (TbolBanco001, TbolBanco237).
// It holds no data and lives for one call: the engine creates it, asks it for an operation
// by name, calls it and releases it, also when the lookup or the call fails. A driver
// publishes only the operations it has; asking for one it lacks gives nothing, which the
// engine reports with the call site's own message (see ProtocoloDeBancos.h).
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
//     void registraBanco237() { registraDriver(QStringLiteral("TbolBanco237"), [] { return std::make_unique<TbolBanco237>(); }); }
//
// and a call of registraBanco237() in registraBancos() (collection/banks/Bancos.cpp). The
// registration is a function called at start, never a static initialiser: the linker drops
// an object file of a static library that nothing references (platform/ui/ScreenRegistry.h).
// Main thread only, as the whole engine.
#include <QString>
#include <QStringList>

#include <any>
#include <functional>
#include <map>
#include <memory>

namespace cv::collection {

class TbolTitulo;
class TbolCobranca;

// The six operations the engine calls, each with its name and signature.
struct GetNomeBanco {
    static constexpr const char *nome = "GetNomeBanco";
    using Assinatura = QString();
};
// The check digit (one or more characters) of the title's NossoNumero.
struct CalcularDigitoNossoNumero {
    static constexpr const char *nome = "CalcularDigitoNossoNumero";
    using Assinatura = QString(const TbolTitulo &);
};
// Positions 20 to 44 of the bar code; bank 001 answers 19 characters and the engine puts
// six zeros in front.
struct GetCampoLivreCodigoBarra {
    static constexpr const char *nome = "GetCampoLivreCodigoBarra";
    using Assinatura = QString(const TbolTitulo &);
};
// Replaces what the layouts print as agency/payee code, nosso número, portfolio and kind;
// each arrives holding the engine's default.
struct FormatarBoleto {
    static constexpr const char *nome = "FormatarBoleto";
    using Assinatura = void(const TbolTitulo &, QString &AgenciaCodigoCedente, QString &NossoNumero,
                            QString &Carteira, QString &EspecieDocumento);
};
// Appends the remittance's records (no line ends); true: write them to NomeArquivo.
struct GerarRemessa {
    static constexpr const char *nome = "GerarRemessa";
    using Assinatura = bool(TbolCobranca &, QStringList &);
};
// Turns the return file's lines into titles through Titulos.Adicionar.
struct LerRetorno {
    static constexpr const char *nome = "LerRetorno";
    using Assinatura = bool(TbolCobranca &, const QStringList &);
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
        return operacaoOutra<typename Op::Assinatura>(QString::fromLatin1(Op::nome));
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
        m_operacoes[nome] = std::any(std::move(f));
    }

private:
    std::map<QString, std::any> m_operacoes;
};

using FabricaDeDriver = std::function<std::unique_ptr<DriverDeBanco>()>;

// Adds or replaces the class. Names compare exactly ("TbolBanco" + three digits).
void registraDriver(const QString &nomeDaClasse, FabricaDeDriver fabrica);
void removeDriver(const QString &nomeDaClasse);
bool driverRegistrado(const QString &nomeDaClasse);
QStringList driversRegistrados();
// A new driver object, or nullptr when the class is not registered.
std::unique_ptr<DriverDeBanco> criaDriver(const QString &nomeDaClasse);

}  // namespace cv::collection

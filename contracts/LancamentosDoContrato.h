#pragma once
// The entry rules of a freight contract's current account: numbering, posting with the codes
// that replace, the system deductions, the balance rule, the frozen states and deletion. The
// screen's nested dataset implements EntradasDoContrato; nothing here reads a widget or the
// server: the owner's data and the month's INSS come in through ContextoDoContrato.
#include "contracts/Deducoes.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace cv::contracts {

// Fixed entry codes.
namespace codigo {
inline const QString Frete = QStringLiteral("001");
inline const QString Adiantamento = QStringLiteral("002");
inline const QString ValePedagio = QStringLiteral("005");
inline const QString Inss = QStringLiteral("006");
inline const QString Irrf = QStringLiteral("009");
inline const QString DescontoPedagio = QStringLiteral("011");
} // namespace codigo

struct Lancamento {
    QString sequencia;
    QString codigo;
    QString dc;          // "D" / "C": looked up on screen, not stored
    QString descricao;   // looked up on screen, not stored
    std::optional<double> debito;
    std::optional<double> credito;
    QString historico;
};

// The contract's entries in `Sequencia` order.
class EntradasDoContrato {
public:
    virtual ~EntradasDoContrato() = default;
    virtual int quantidade() const = 0;
    virtual Lancamento lancamento(int indice) const = 0;
    virtual void acrescenta(const Lancamento &l) = 0;
    virtual void remove(int indice) = 0;
};

struct ContextoDoContrato {
    QString situacao;
    QString placa;
    QString proprietario;
    QString proprietarioDaViagem;
    ParametrosInss inss;
    ParametrosIrrf irrf;
    bool fendral = false;            // toll discount on the freight
    bool regraDoSaldo = true;        // the customer screen applies it at one installation only
    std::function<QString(const QString &proprietario)> inssRecolhe;
    // INSS of this month's stored, not cancelled contracts of plate and owner, the edited one left out.
    std::function<double(const QString &placa, const QString &proprietario)> inssNoMes;
};

inline const QString kSituacaoImpresso = QStringLiteral("DOCUMENTO IMPRESSO");
inline const QString kSituacaoCancelado = QStringLiteral("CANCELADO");
inline const QString kSituacaoAguardando = QStringLiteral("AGUARDANDO IMPRESSAO");

// The message when a contract in `situacao` may no longer change; empty otherwise.
QString mensagemDeContratoFechado(const QString &situacao);

class LancamentosDoContrato {
public:
    LancamentosDoContrato(EntradasDoContrato &entradas, ContextoDoContrato contexto);

    ContextoDoContrato &contexto() { return m_ctx; }

    // "001" for the first entry, then one more than the last.
    QString proximaSequencia() const;

    // Posts `item` ("001-C-FRETE ...": code, side at 5, description from 7) with its amount.
    // Returns the messages to show, in order; empty when all went through.
    QStringList lanca(const QString &item, double valor);

    // The message that refuses deleting entry `indice`; empty when it may go (after the user confirms).
    QString recusaExclusao(int indice) const;
    // Deletes entry `indice` with the entries that hang on it. Nothing is recalculated.
    void exclui(int indice);

    QStringList calculaInssIrrf(double frete);
    QStringList calculaDescontoDePedagio(double frete, double pedagio);
    QStringList recalculaDeducoes(double frete, double pedagio);

    double totalDebito() const;
    double totalCredito() const;
    double saldo() const;

    // The message when the contract may no longer change; empty otherwise.
    QString mensagemDeContratoFechado() const;

private:
    int primeiro(const QString &codigo) const;
    void removePrimeiro(const QString &codigo);
    QStringList posta(Lancamento l);
    QStringList postaSistema(const QString &codigo, const QString &descricao, double debito, const QString &historico);

    EntradasDoContrato &m_entradas;
    ContextoDoContrato m_ctx;
};

} // namespace cv::contracts

#pragma once
// A payable the server enters for another subsystem ("SIM" in LancadoPeloSistema): the freight
// contract's and the autonomous carrier's receipt (RPA). Finance writes payables and lies above
// the contracts; its payables server fills the writer in wherever it is linked, and the
// contracts' methods ask for it here instead of including finance.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>

namespace cv::db { class Connection; }

namespace cv::appserver {

struct NovaContaPagar {
    QString filialLancamento;        // the session's branch
    QString filial;                  // the branch the expense belongs to
    QString tipoDeConta, chave, fornecedor, diversos;
    double valor = 0;
    int parcelas = 1;
    QDate primeiroVencimento;        // unset: the server's day
    int intervaloEmDias = 30;
    QDateTime dataDaCompra;          // unset: the server's clock
    // The account and cost centre; with `tipoDeLancamentoAutomatico` set they are read from that
    // automatic-posting rule of `filialLancamento` (refused when it has none).
    QString conta = QStringLiteral("0000"), centroDeCusto = QStringLiteral("0000");
    QString tipoDeLancamentoAutomatico;
};

// Writes the payable in the caller's transaction and answers its Controle; throws, with the
// message the user sees, to refuse.
using GeradorDeContaPagar = std::function<QString(db::Connection &, const NovaContaPagar &, const QDateTime &agora)>;

// Replaces the writer (an empty one removes it) and answers the one it replaced.
GeradorDeContaPagar RegistraGeradorDeContaPagar(GeradorDeContaPagar gerador);
// The registered writer's answer; throws when no payables server is linked, so the caller's
// transaction rolls back instead of marking a document that has no payable.
QString geraContaPagarDoSistema(db::Connection &c, const NovaContaPagar &conta, const QDateTime &agora);

// A payable whose last open instalment the pay method settled: the document that made it (a
// damage process) follows it in the same transaction. Subsystems above finance register theirs
// at start; the pay method calls every one with the payable's key and the payment's date.
using AvisoDeContaQuitada = std::function<void(db::Connection &, const QString &filialLancamento, const QString &controle, const QDate &data)>;
void RegistraAvisoDeContaQuitada(const QString &nome, AvisoDeContaQuitada aviso);
void avisaContaQuitada(db::Connection &c, const QString &filialLancamento, const QString &controle, const QDate &data);

} // namespace cv::appserver

#pragma once
// The payment receipts on the band engine, Letter portrait: a freight receipt for one bill
// (TForm_ReciboCTe), one for an invoice (TForm_ReciboFat) and a free receipt (TForm_ReciboLiv).
// One layout with three sets of words: the letterhead with the installation's logo, the place
// and the server's date and time, the sentence, the net amount in figures and in words, the
// document lines, the payment line and the signature.

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>
#include <utility>

namespace cv::remote { class ConnectionBroker; }
namespace cv::print { class Report; }
namespace cv::shell { struct TConfig; }

namespace cv::billing {

enum class TipoDeRecibo { CTe, Fatura, Livre };

struct DadosDoRecibo {
    TipoDeRecibo tipo = TipoDeRecibo::CTe;
    QString pagador;
    double liquido = 0;
    QList<std::pair<QString, QString>> linhas;   // the document lines: label, value
    QString formaDePagamento, banco;
    QDateTime emitidoEm;                         // the server's date and time
};

// The logo of the installations that print one on their receipts; empty for any other.
QString LogoDoRecibo(const QString &instalacao);

std::unique_ptr<print::Report> montaRecibo(const DadosDoRecibo &d, const shell::TConfig &sessao);

// Each reads its document through `faturamento` (the billing socket by default), fills the
// receipt and shows the preview. False when the document is not found.
class TForm_ReciboCTe {
public:
    static bool dados(remote::ConnectionBroker &c, const QString &FilialLancamento, const QString &Controle, DadosDoRecibo &d);
    static bool Imprime(const QString &FilialLancamento, const QString &Controle, const QString &Forma, const QString &Banco,
                        remote::ConnectionBroker *faturamento = nullptr);
};

class TForm_ReciboFat {
public:
    static bool dados(remote::ConnectionBroker &c, const QString &Empresa, const QString &SerieDaFatura, const QString &Fatura,
                      DadosDoRecibo &d);
    static bool Imprime(const QString &Empresa, const QString &SerieDaFatura, const QString &Fatura, const QString &Forma,
                        const QString &Banco, remote::ConnectionBroker *faturamento = nullptr);
};

class TForm_ReciboLiv {
public:
    static DadosDoRecibo dados(const QString &Nome, const QString &Referente, const QString &Forma, const QString &Banco,
                               double Valor);
    static void Imprime(const QString &Nome, const QString &Referente, const QString &Forma, const QString &Banco, double Valor,
                        remote::ConnectionBroker *faturamento = nullptr);
};

} // namespace cv::billing

#pragma once
// The delivery-deadline table of a destination branch and a month: each emission day's bills
// split into delivered within the deadline, late and not delivered, and its page report with
// totals and signature lines. The day table is built here and never leaves the workstation.

#include "platform/data/DataPacket.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"

#include <QDateTime>
#include <memory>
#include <optional>

namespace cv::delivery::comprovantes {

struct ConhecimentoDoPrazo {
    QDateTime emissao, previsao, entrega;
    int ocorrencias = 0;
};
QList<ConhecimentoDoPrazo> conhecimentosDoPrazo(const data::DataPacket &p);

struct DiaDoPrazo {
    QDateTime emissao;
    int quant = 0, noPrazo = 0, foraPrazo = 0, nentregues = 0;
};

// One row per emission day (whatever the hour stamped), in the order the days first occur. A bill delivered on or
// before its forecast day is within; a late one is excused by an occurrence ("No Prazo") and
// late without ("Fora Prazo"); a bill with no forecast is judged against the zero date.
QList<DiaDoPrazo> contaPrazos(const QList<ConhecimentoDoPrazo> &bills);

// The year typed: four digits, or nothing.
std::optional<int> anoDoPrazo(const QString &texto);
inline constexpr auto AnoInvalido = "Informe o Ano com quatro dígitos.";
inline constexpr auto SemDados = "Não há Dados a serem exibidos.";
inline constexpr auto SelecaoVazia = "nao rolou";

// The month names of the screen, January first.
QStringList mesesDoPrazo();

struct CabecalhoDoPrazo {
    QString filial, mes, ano;   // as the screen shows them
    QDate data;                 // the workstation's date
};

// The page report over the day table (A4 portrait): the table is kept with it.
class RelatorioDePrazo {
public:
    RelatorioDePrazo(const CabecalhoDoPrazo &c, const QList<DiaDoPrazo> &dias);
    print::Report &report() { return m_report; }
    const data::DataPacket &tabela() const { return m_tabela; }

private:
    data::DataPacket m_tabela;
    std::unique_ptr<print::PacketRowSource> m_linhas;
    print::Report m_report;
};

} // namespace cv::delivery::comprovantes

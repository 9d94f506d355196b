#pragma once
// The payable instalments by unit on the band engine, A4 landscape: the simple report in the
// order of document, supplier or kind, and the two reports grouped by due date or payment date
// with their daily totals. Each lays its rows out under the unit (the payable's branch) with the
// unit totals and the grand totals of value, interest and balance; the sums start from zero on
// every printing.

#include "platform/data/DataPacket.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"

#include <QDate>
#include <QDateTime>
#include <memory>

namespace cv::finance::relatorios {

// The "Tipo de Quebra" entries, in their order.
enum class QuebraDasDuplicatasAPagar { Documento, Fornecedor, TipoDeConta, Vencimento, Pagamento };

struct CabecalhoDasDuplicatasAPagar {
    QString razaoSocial, endereco, cidade, site;   // of the session
    QDateTime impresso;                            // the workstation's clock
    QDate inicio, fim;
    QString primeiroTitulo, segundoTitulo;
};

// "Empresa <unit> - Portador <bearer>" (the simple report), "Unidade <unit> - Situação  <status>"
// (the day reports) and "Quebra <break> - Filtro <date filter>", each entry cut to 30.
QString tituloDaEmpresaCP(const QString &unidade, const QString &portador);
QString tituloDaUnidadeCP(const QString &unidade, const QString &situacao);
QString tituloDaQuebraCP(const QString &quebra, const QString &filtro);

// A report form over the rows of the selection; its report lays them out on each printing.
class RelatorioDasDuplicatasAPagar {
public:
    virtual ~RelatorioDasDuplicatasAPagar();
    cv::print::Report QuickRep;
    const cv::print::PageDocument &prepara() { return QuickRep.prepare(); }

protected:
    RelatorioDasDuplicatasAPagar(const data::DataPacket &linhas, const CabecalhoDasDuplicatasAPagar &c, const QString &legenda);
    struct Somas {
        double valor = 0, juros = 0, saldo = 0;
    };
    // The column captions and the detail line; `data` the one date column of the day reports.
    void colunas(const char *data);
    // The unit group (header and footer, `rotulo` the footer's caption, `prefixo` the header's).
    void unidade(const char *prefixo, const char *rotulo);
    void resumo();
    const cv::print::RowSource *linha() const { return m_linhas.get(); }

    Somas m_unidade, m_geral;
    QString m_filial, m_sigla;

private:
    data::DataPacket m_dados;
    std::unique_ptr<cv::print::PacketRowSource> m_linhas;
};

// In the order of document, supplier or kind (the three simple breaks).
class TForm_DuplicatasSimplesCP : public RelatorioDasDuplicatasAPagar {
public:
    TForm_DuplicatasSimplesCP(const data::DataPacket &linhas, const CabecalhoDasDuplicatasAPagar &c);
};

// Grouped by day inside the unit: due dates, or payment dates.
class DuplicatasPorDiaCP : public RelatorioDasDuplicatasAPagar {
protected:
    DuplicatasPorDiaCP(const data::DataPacket &linhas, const CabecalhoDasDuplicatasAPagar &c, bool pagos);

private:
    Somas m_dia;
    QString m_data;
};
class TForm_DuplicatasSimplesSinteticoCP : public DuplicatasPorDiaCP {
public:
    TForm_DuplicatasSimplesSinteticoCP(const data::DataPacket &linhas, const CabecalhoDasDuplicatasAPagar &c)
        : DuplicatasPorDiaCP(linhas, c, false) {}
};
class TForm_DuplicatasSimplesSinteticoCPPagos : public DuplicatasPorDiaCP {
public:
    TForm_DuplicatasSimplesSinteticoCPPagos(const data::DataPacket &linhas, const CabecalhoDasDuplicatasAPagar &c)
        : DuplicatasPorDiaCP(linhas, c, true) {}
};

// The report form of the break.
std::unique_ptr<RelatorioDasDuplicatasAPagar> relatorioDasDuplicatasAPagar(QuebraDasDuplicatasAPagar quebra, const data::DataPacket &linhas,
                                                                          const CabecalhoDasDuplicatasAPagar &c);

} // namespace cv::finance::relatorios

#pragma once
// The client statement: every duplicata of a product and situation whose invoice was issued in a
// period, for one CNPJ or every CNPJ of its root, each with its current-account entries, and the
// summary of the period's billing, what falls due, what is overdue and the default index against
// the server's date. A page report on the band engine: the entries are a sub-detail of each
// duplicata, all read by one statement.

#include "billing/relatorios/DuplicatasAbertas.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"

#include <memory>

namespace cv::billing::relatorios {

struct CriteriosDoExtrato {
    QString cnpj;          // as shown in the field
    bool baseDoCnpj = false;
    QDate inicio, fim;
    QString situacao;      // "ABERTA", "LIQUIDADA" or "TODAS"
    QString produto;       // the product item: code, "-" and description
};

// The duplicatas and their entries, with the same conditions and parameters.
Selecao selecaoDoExtrato(const CriteriosDoExtrato &c);
Selecao selecaoDosLancamentos(const CriteriosDoExtrato &c);

struct TotaisDoExtrato {
    double faturamento = 0, aVencer = 0, vencidas = 0;
    QString indice() const;   // "%8.2f" of the overdue share, "0.00" when nothing falls due
};
// A duplicata due on `hoje` still falls due; cancelled and settled ones add nothing to either.
TotaisDoExtrato totaisDoExtrato(const data::DataPacket &duplicatas, const data::DataPacket &lancamentos, const QDate &hoje);

// The duplicatas with a nested field "Lancamentos" of each one's entries, the duplicata's
// balance repeated on each entry as "SaldoDaDuplicata".
data::DataPacket extratoAninhado(const data::DataPacket &duplicatas, const data::DataPacket &lancamentos);

struct CabecalhoDoExtrato {
    QString razaoSocial, endereco, cidade, cnpj, contato, produto;
};

// The report form "Extrato de Cliente": built for one preview.
class TForm_DuplicataExtratoRelatorio {
public:
    TForm_DuplicataExtratoRelatorio(const data::DataPacket &duplicatas, const data::DataPacket &lancamentos, const CriteriosDoExtrato &c,
                                    const CabecalhoDoExtrato &cabecalho, const QDate &hoje, const QDateTime &agora);
    print::Report QuickRep_Extrato;
    const TotaisDoExtrato &totais() const { return m_totais; }

private:
    data::DataPacket m_dados;
    std::unique_ptr<print::PacketRowSource> m_linhas;
    TotaisDoExtrato m_totais;
};

} // namespace cv::billing::relatorios

#pragma once
// The two pickup report printouts as text pages (132 columns, 66 lines at 6 lines per inch)
// and the spreadsheet of the report of pickups not carried out, over the rows the pickup server
// served (DataSetProvider_RelatorioDeColeta). No widgets: the screens hand in what they show.

#include "platform/data/DataPacket.h"
#include "platform/office/Spreadsheet.h"
#include "pickups/RelatoriosDeColetaFiltro.h"
#include "platform/print/TextJob.h"

#include <QDate>
#include <QString>
#include <functional>

namespace cv::pickups::relatorio {

// The page's rows: report 03 from line 10, the sector report from line 13, both to line 58.
inline constexpr int UltimaLinhaDeDados = 58;
inline constexpr int PrimeiraLinhaDoCliente = 10;
inline constexpr int PrimeiraLinhaDoSetor = 13;

// --- report 03: the client's orders in a period ---------------------------------------------

struct CabecalhoDoCliente {
    QString empresa;        // the session company's RazaoSocial
    QDate inicio, fim;
    QDate impressoEm;       // the server's date
    QString cnpj, razaoSocial, tipoDeEndereco, endereco, numero, bairro, cidade, uf, cep;
};

print::TextSettings configuracaoDoCliente();
void imprimeColetasDoCliente(print::TextJob &job, const data::DataPacket &linhas, const CabecalhoDoCliente &c);

// --- the sector report: pickups not carried out ---------------------------------------------

enum class Layout { A, B, C };
// The plate layout at the one firm; else with or without the destination's city and state.
Layout layoutDoSetor(bool comPlaca, bool imprimeCidadeDestino);

struct CabecalhoDoSetor {
    QString empresa;
    QDate impressoEm;
    QString origem, destino;            // the entries as the lists show them ("01-MTZ")
    QString movimento;                  // "Todos os Clientes", "Um Remetente", "Um Destinatário"
    QString cnpj, razaoSocial;
    bool mostraPeriodo = false;         // the period panel is shown
    QDate inicio, fim;
    QString ordem;                      // "Coleta", "Remetente", ...
    Situacao situacao = Situacao::NaoEfetuadas;
    QString legendaDaSituacao;          // the radio's caption
};

print::TextSettings configuracaoDoSetor();
// `avanca` is called after each row (the screen's progress bar).
void imprimeColetasDoSetor(print::TextJob &job, const data::DataPacket &linhas, const CabecalhoDoSetor &c, Layout layout,
                           const std::function<void()> &avanca = {});

// --- the spreadsheet ----------------------------------------------------------------------

office::Sheet planilhaDeColetas(const data::DataPacket &linhas);
// "<pasta>/Coleta.xlsx".
QString arquivoDaPlanilha(const QString &pasta);
// The message for a file that could not be written (open in the spreadsheet program).
QString mensagemDaPlanilhaAberta(const QString &pasta);

} // namespace cv::pickups::relatorio

#pragma once
// The CT-e reports without widgets: the management report of a branch's CT-e by batch and
// status (a 133-column text report) and the report of issued CT-e (an A4 landscape page
// report). The screens (TelasRelatoriosCTe) only gather the choices and rows.

#include "platform/data/Provider.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace cv::data { struct DataPacket; }
namespace cv::print { class TextJob; class Report; class PacketRowSource; }

namespace cv::cte {

struct SelecaoDeRelatorioCTe {
    QString sql;
    data::Params params;
};

// The management report's filter entries, in the list's order.
QStringList filtrosDoGerencialCTe();

// The CT-e of `filial` registered from `de` to `ate` (whole days), batch and number order,
// narrowed by the filter entry at `filtro`.
SelecaoDeRelatorioCTe selecaoGerencialCTe(const QString &filial, const QDate &de, const QDate &ate, int filtro);

// The issuing branch's header rows.
SelecaoDeRelatorioCTe selecaoDaFilialDoGerencial(const QString &filial);

struct LinhaGerencialCTe {
    QString SituacaoDoCalculoDoFrete, NumeroDoLote, Controle, Conhecimento, CodigoDoErroCte, DescricaoDoErro, Remetente,
        Destinatario;
    double Peso = 0, ValorDaNota = 0, FreteTotal = 0;
};

struct CabecalhoGerencialCTe {
    QString dataHora;   // the server's date and time as text
    QString RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep, Cnpj, Inscricao;
    QDate de, ate;
    QString filtro;     // the entry's text
    bool comFrete = true;
};

// 10 cpi, 6 lpi, 66 lines by 133 columns, graphic model, striped preview fitted to the window.
void preparaTrabalhoGerencialCTe(print::TextJob &job);

// Lays the pages into an opened job; `aCadaCTe` runs after each CT-e line (the progress bar).
void imprimeGerencialCTe(print::TextJob &job, const CabecalhoGerencialCTe &cab, const QList<LinhaGerencialCTe> &linhas,
                         const std::function<void()> &aCadaCTe = {});

// ---- issued CT-e ----

struct EscolhasCTeEmitido {
    QString filial;             // the first two characters count
    QDate de, ate;
    QStringList series;         // the ticked series
    bool porUf = true;          // false: by destination branch
    QString destino;            // state or branch (first two characters)
};

// The series as the header shows them: ('UNI', 'NF').
QString textoDasSeries(const QStringList &series);

// Authorised and printed CT-e of the branch emitted in the period; the series travel as bound
// parameters of the IN list. Empty `series`: no statement (the screen says so first).
SelecaoDeRelatorioCTe selecaoCTeEmitido(const EscolhasCTeEmitido &e);

struct CabecalhoCTeEmitido {
    QString razaoSocial, endereco, cidadeUf, filial, destino, series;
    QDate de, ate;
    QDateTime impressoEm;
};

std::unique_ptr<print::Report> RelatorioCTeEmitido(print::PacketRowSource &linhas, const CabecalhoCTeEmitido &c);

// The layout's holder: the rows and the report, alive only while the preview is shown.
class TForm_RelCTeEmitidoNovo {
public:
    TForm_RelCTeEmitidoNovo(const data::DataPacket &linhas, const CabecalhoCTeEmitido &c);
    ~TForm_RelCTeEmitidoNovo();
    print::Report &QuickRep() { return *m_rep; }

private:
    std::unique_ptr<print::PacketRowSource> m_fonte;
    std::unique_ptr<print::Report> m_rep;
};

} // namespace cv::cte

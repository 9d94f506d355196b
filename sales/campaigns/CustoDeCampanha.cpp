/*
 * Builds and prints two campaign cost reports as text pages, one for a single campaign typed by
 * code and one for the campaigns found in a date range. Each screen gathers its data through
 * remote queries into plain lists first, then opens a print job and hands the lists to a layout
 * function that does no querying. Both layouts draw their line numbers from one shared pager,
 * which starts a new page and reprints the header when the sheet is full. In the period screen a
 * search has to fill the campaign list before printing can use it, and printing starts at the
 * grid's current row. The printing methods return the number of pages, or 0 when nothing was
 * printed or the job failed.
 */
#include "sales/campaigns/CustoDeCampanha.h"

#include "platform/data/DataPacket.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/DateFormat.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "sales/campaigns/Consultas.h"
#include "sales/campaigns/Textos.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/DiversosTela.h"
#include "shell/Formatacao.h"
#include "shell/PainelDePesquisa.h"
#include "shell/Processa.h"

#include <QDateEdit>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

namespace cv::sales {

using data::Param;
namespace sql = consultas;

namespace {

constexpr int UltimaLinhaDoCusto = 60;
const QString kReguaDoCusto(132, u'-');
const QString kMascaraDoCusto = QStringLiteral("###,##0.00");

// The header both reports share, the title and the second line being each one's own.
class PaginasDoCusto {
public:
    // The callback is stored and run again at each page break, so whatever it captures by
    // reference must outlive this object. In both reports those are locals or arguments of the
    // function that owns the pager.
    PaginasDoCusto(print::TextJob &job, std::function<void(int pagina)> cabecalho) : m_job(job), m_cabecalho(std::move(cabecalho)) {}
    // Writes the header on the current sheet without asking for a new one, which is why a report
    // calls it once directly for page 1. Later pages reach it through linha(), after newPage().
    void inicia()
    {
        m_cabecalho(++m_pagina);
        m_linha = 7;
    }
    int linha()
    {
        if (m_linha > UltimaLinhaDoCusto) {
            m_job.newPage();
            inicia();
        }
        return m_linha;
    }
    // Hands out a line and moves past it. Code that prints several columns on one row must keep
    // the returned number, since a second call would land on the next row or even the next page.
    int proxima()
    {
        const int l = linha();
        ++m_linha;
        return l;
    }

private:
    print::TextJob &m_job;
    std::function<void(int)> m_cabecalho;
    int m_pagina = 0, m_linha = 7;
};

void cabecalhoComum(print::TextJob &job, const CabecalhoDoCusto &c, const QString &titulo, int pagina)
{
    job.print(1, 40, titulo, print::Bold);
    job.print(1, 1, c.razaoSocial, print::Bold);
    job.print(1, 99, u8("PAGINA................: "), print::Bold);
    job.print(1, 130, QStringLiteral("%1").arg(pagina, 3, 10, QLatin1Char('0')), print::Bold);
    job.print(2, 1, c.endereco);
    job.print(3, 1, c.cidade);
    job.print(4, 1, kReguaDoCusto, print::Bold);
    job.print(6, 1, kReguaDoCusto, print::Bold);
}

// Rounds to a whole percentage and gives 0 for an empty list instead of dividing by zero. Each
// share is rounded on its own, so two of them need not add up to 100: 1 of 8 gives 13 and 7 of 8
// gives 88.
int percentual(int parte, int todas) { return todas > 0 ? qRound(100.0 / todas * parte) : 0; }

} // namespace

// Expects a job that is already open. pagante tells whether the requested campaign is a paying
// one, and it decides if the freight per paying campaign is printed beside each trip.
void montaCustoDaCampanha(print::TextJob &job, const CabecalhoDoCusto &c, bool pagante, const QList<RelacaoDoCusto> &relacoes,
                          const QList<CampanhaDoCusto> &associadas)
{
    PaginasDoCusto p(job, [&](int pagina) {
        cabecalhoComum(job, c, u8("RELATÓRIO DE CUSTO DA CAMPANHA Nº ") + c.codigoDigitado, pagina);
        job.printCentered(2, 40, c.descricao.left(30), print::Bold);
        job.print(2, 99, u8("CAMPANHA   No.........: "));
        job.print(2, 123, c.campanha, print::Bold);
        job.print(3, 99, u8("EMISSAO...............: ") + text::dateToStr(c.emissao));
        job.print(5, 1, u8("VEÍCULO    MOTORISTA               R.E        P  C  J   SAIDA        TIPO VEICULO          PRO/PAR                       FRETE TOTAL"),
                  print::Bold);
    });
    p.inicia();
    double totalDoFrete = 0;
    int proprios = 0, agregados = 0;
    for (const RelacaoDoCusto &r : relacoes) {
        const int l = p.proxima();
        job.print(l, 1, r.placa);
        // Starting at column 12, 23 characters end at column 34, which keeps a longer name out of
        // the next field at column 36.
        job.print(l, 12, r.motorista.left(23));
        job.print(l, 36, r.relacao);
        job.print(l, 57, text::dateTimeToStr(r.emissao));
        job.print(l, 70, r.tipoDoVeiculo);
        job.print(l, 92, r.proprioParticular.left(20));
        // frete is optional: a value of zero is still printed and totalled, while an absent one
        // prints S/C and skips the three counts as well. The counts are filled in by the screen
        // just for rows that have freight.
        if (r.frete) {
            totalDoFrete += *r.frete;
            job.printNumber(l, 123, kMascaraDoCusto, *r.frete);
            job.printNumber(l, 46, u8("#0"), r.pagantes);
            job.printNumber(l, 49, u8("#0"), r.caronas);
            job.printNumber(l, 52, u8("#0"), r.prejuizos);
            // Splits the trip's freight evenly among its paying campaigns: 900.00 with 3 of them
            // shows 300.00. The check on the count also prevents a division by zero.
            if (pagante && r.pagantes > 0)
                job.printNumber(l, 104, kMascaraDoCusto, *r.frete / r.pagantes);
        } else {
            job.print(l, 122, u8("S/C"), print::Bold);   // no freight contract entries yet
        }
        // Vehicles with any other text here count in neither group but still belong to the
        // divisor, because the percentages are taken over all the rows. Rows without freight are
        // counted too.
        const QString posse = r.proprioParticular.trimmed();
        proprios += posse == QLatin1String("PROPRIO");
        agregados += posse == QLatin1String("PARTICULAR");
    }
    job.print(p.proxima(), 1, kReguaDoCusto);
    const int resumo = p.proxima();
    job.printNumber(resumo, 1, u8("##0"), percentual(proprios, int(relacoes.size())), print::Bold);
    job.print(resumo, 5, u8("% CARRO DA CASA  -"), print::Bold);
    job.printNumber(resumo, 25, u8("##0"), percentual(agregados, int(relacoes.size())), print::Bold);
    job.print(resumo, 29, u8("% CARRO AGREGADO"), print::Bold);
    job.printNumber(resumo, 123, kMascaraDoCusto, totalDoFrete, print::Bold);
    // Uses up one line to leave a blank row between the totals and the second table.
    p.proxima();
    job.print(p.proxima(), 50, u8("CAMPANHAS ASSOCIADAS"));
    job.print(p.proxima(), 1, kReguaDoCusto);
    job.print(p.proxima(), 1,
              u8("CAMPANHA     DESCRICAO                                  EMISSAO                 TIPO EMBARQUE           VALOR                  CUSTO"));
    job.print(p.proxima(), 1, kReguaDoCusto);
    double totalDoCusto = 0;
    for (const CampanhaDoCusto &a : associadas) {
        const int l = p.proxima();
        job.print(l, 1, a.codigo);
        job.print(l, 14, a.descricao);
        job.print(l, 57, text::dateTimeToStr(a.emissao));
        job.print(l, 81, a.tipo);
        job.printNumber(l, 100, kMascaraDoCusto, a.valor);
        job.printNumber(l, 123, kMascaraDoCusto, a.custo);
        totalDoCusto += a.custo;
    }
    job.print(p.proxima(), 1, kReguaDoCusto);
    job.printNumber(p.proxima(), 123, kMascaraDoCusto, totalDoCusto, print::Bold);
}

void montaCustoDoPeriodo(print::TextJob &job, const CabecalhoDoCusto &c, const QList<CampanhaDoCusto> &campanhas)
{
    // Shared with the header callback below, so it must be declared before the pager and has to be
    // the loop's own counter. With 54 rows to a page, index 54 is the first row of page 2: its
    // call to proxima() triggers the header while atual is already 54. Once the loop ends atual
    // equals the list size, so a page opened just for the totals gets a null date instead of an
    // out-of-range read.
    qsizetype atual = 0;
    PaginasDoCusto p(job, [&](int pagina) {
        cabecalhoComum(job, c, u8("RELATÓRIO DE CUSTO DA CAMPANHA"), pagina);
        // the emission date of the campaign the page starts with
        const QDate emissao = atual < campanhas.size() ? campanhas.at(atual).emissao.date() : QDate();
        job.print(3, 99, u8("EMISSAO...............: ") + text::dateToStr(emissao));
        job.print(5, 1, u8("CAMPANHA   DESCRICAO                    EMISSAO         TIPO                          VALOR COBRADO                CUSTO C/ CAMPANHA"),
                  print::Bold);
    });
    p.inicia();
    double cobrado = 0, custo = 0;
    for (atual = 0; atual < campanhas.size(); ++atual) {
        const CampanhaDoCusto &k = campanhas.at(atual);
        const int l = p.proxima();
        job.print(l, 1, k.codigo);
        job.print(l, 12, k.descricao.left(27));
        job.print(l, 41, text::dateTimeToStr(k.emissao));
        job.print(l, 57, k.tipo);
        // Trimmed so that padding left by the mask does not count as part of the text being
        // aligned to the right edge.
        job.printRight(l, 100, print::maskedNumber(kMascaraDoCusto, k.valor).trimmed(), print::RightEdge::EndsBefore);
        job.printRight(l, 133, print::maskedNumber(kMascaraDoCusto, k.custo).trimmed(), print::RightEdge::EndsBefore);
        cobrado += k.valor;
        custo += k.custo;
    }
    job.print(p.proxima(), 1, kReguaDoCusto);
    const int l = p.proxima();
    job.printRight(l, 100, print::maskedNumber(kMascaraDoCusto, cobrado).trimmed(), print::RightEdge::EndsBefore, print::Bold);
    job.printRight(l, 133, print::maskedNumber(kMascaraDoCusto, custo).trimmed(), print::RightEdge::EndsBefore, print::Bold);
}

namespace {

// Finds the column by name, so the order of the columns in the query does not matter here.
// Trimming does matter, as the results are compared with exact literals and sent back as
// parameters of further queries.
QString textoDoCusto(const data::DataPacket &p, const data::Row &r, const char *nome) { return r.value(p.indexOf(QLatin1String(nome))).toString().trimmed(); }

// The match is exact and case-sensitive once outer spaces are removed. Both screens use it to
// decide which campaigns carry a cost; the others keep 0.
bool pagante(const QString &tipo) { return tipo.trimmed() == QLatin1String("PAGANTE"); }

// The credits of the trip contract a paying campaign's first bill travelled on.
double freteDaViagem(remote::ConnectionBroker *op, const QString &filial, const QString &campanha)
{
    const data::DataPacket cnh = registers::consulta(op, QLatin1String(sql::PrimeiroConhecimentoDaCampanha),
                                                     {Param{u8("Filial"), filial}, Param{u8("CodigoDaCampanha"), campanha}});
    if (cnh.rows.isEmpty())
        return 0;
    const data::DataPacket re = registers::consulta(op, QLatin1String(sql::PrimeiraRelacaoDoConhecimento),
                                                    {Param{u8("FilialLancamento"), cnh.rows.first().value(0).toString().trimmed()},
                                                     Param{u8("Controle"), cnh.rows.first().value(1).toString().trimmed()}});
    if (re.rows.isEmpty())
        return 0;
    // These cells are read by position, and the trip number comes from the third column, not the
    // second. Reordering the columns of PrimeiraRelacaoDoConhecimento would break this step
    // without any error from the compiler.
    const data::DataPacket cf = registers::consulta(op, QLatin1String(sql::ContratoDaViagem),
                                                    {Param{u8("FilialViagem"), re.rows.first().value(0).toString().trimmed()},
                                                     Param{u8("NumeroDaViagem"), re.rows.first().value(2).toString().trimmed()}});
    if (cf.rows.isEmpty())
        return 0;
    // Uses value(0), not first(), because this last result is not checked for rows: value() falls
    // back to a default, which converts to 0.
    return registers::consulta(op, QLatin1String(sql::CreditosDoContrato),
                               {Param{u8("Filial"), cf.rows.first().value(0).toString().trimmed()},
                                Param{u8("Controle"), cf.rows.first().value(1).toString().trimmed()}})
        .rows.value(0)
        .value(0)
        .toDouble();
}

// The period screen's bar above its criteria, so the campaign grid follows them.
shell::BarraDoRelatorio barraNoTopo()
{
    shell::BarraDoRelatorio b = shell::BarraDoRelatorio::doTopo(u8("Imprimir"), false, QString(), true);
    b.inertes = {u8("Ajuda")};
    return b;
}

} // namespace

TForm_RelatorioCustoDeCampanha::TForm_RelatorioCustoDeCampanha(remote::ConnectionBroker *operacional, QWidget *parent)
    : shell::TelaDeRelatorio(u8("Form_RelatorioCustoDeCampanha"), u8("Relatório de Custo com Campanhas"), parent, {u8("Ajuda")}),
      m_operacional(shell::brokerDaTela(operacional, u8("Operacional")))
{
    Edit_CodigoDaCampanha = new QLineEdit(this);
    Edit_CodigoDaCampanha->setObjectName(u8("Edit_CodigoDaCampanha"));
    Edit_CodigoDaCampanha->setMaxLength(10);
    Edit_CodigoDaCampanha->setMaximumWidth(120);
    CheckBox_SalvarEmTxt = new QCheckBox(u8("Salvar em TXT"), this);
    CheckBox_SalvarEmTxt->setObjectName(u8("CheckBox_SalvarEmTxt"));
    Button_Configurar = registers::novoBotao(this, "Button_Configurar", u8("Configurar"));
    auto *linha = new QHBoxLayout;
    linha->addWidget(Edit_CodigoDaCampanha);
    linha->addWidget(CheckBox_SalvarEmTxt);
    linha->addWidget(Button_Configurar);
    linha->addStretch(1);
    criterios()->addRow(u8("Código da Campanha"), linha);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(u8("ProgressBar"));
    criterios()->addRow(QString(), ProgressBar);
    // Leaving the code field is enough to start the report; no button press is needed.
    ui::onFieldExit(Edit_CodigoDaCampanha, [this] { CodigoSaiu(); });
    connect(Button_Configurar, &QPushButton::clicked, this, [this] { shell::ConfiguraImpressora(this); });
    setMinimumSize(600, 200);
}

// An empty field and a code of ten zeros both count as no code, so simply tabbing through the
// field prints nothing.
void TForm_RelatorioCustoDeCampanha::CodigoSaiu()
{
    const QString t = Edit_CodigoDaCampanha->text().trimmed();
    if (!t.isEmpty() && t != QLatin1String("0000000000"))
        ImprimirCusto();
}

// All the queries run before the print job is created, so a remote error shows its message and
// returns 0 without leaving a half-written report.
int TForm_RelatorioCustoDeCampanha::ImprimirCusto()
{
    const QString digitado = Edit_CodigoDaCampanha->text().trimmed();
    try {
        Edit_CodigoDaCampanha->setText(shell::IncrementaComZeros(digitado, 0, 10));
    } catch (const shell::ErroDeConversao &) {
        ui::showMessage(u8("Utilize apenas números para este campo."));
    }
    // The code is read back from the field, not taken from digitado, so the query, the title and
    // the file name all use the rewritten form.
    const QString filial = shell::Config().Filial.trimmed(), codigo = Edit_CodigoDaCampanha->text().trimmed();
    // Wraps the final returns: it resets the screen for the next code and passes the page count
    // through unchanged. Clearing the field also keeps CodigoSaiu() from printing the same
    // campaign again when the focus moves on. The earlier returns skip it, leaving the code in
    // place to be corrected.
    const auto terminado = [this](int paginas) {
        Edit_CodigoDaCampanha->clear();
        Edit_CodigoDaCampanha->setFocus();
        return paginas;
    };
    CabecalhoDoCusto cab;
    QList<RelacaoDoCusto> relacoes;
    QList<CampanhaDoCusto> associadas;
    // Must not be called pagante, since that name would hide the function of the same name, which
    // is called further down.
    bool campanhaPagante = false;
    try {
        // Declared outside the inner block so the rows outlive the wait notice, which goes away
        // with its scope before any message is shown.
        data::DataPacket lista;
        {
            shell::ProcessaNoEscopo espera(u8("Aguarde! Pesquisando Campanhas..."));
            const FilialDoRelatorio f = leFilialDoRelatorio(m_operacional, filial);
            // Filled by position. The last three values, campaign, description and emission date,
            // stay blank until the first row found supplies them.
            cab = {f.razaoSocial, codigo, f.endereco, f.cidade, QString(), QString(), QDate()};
            lista = registers::consulta(m_operacional, QLatin1String(sql::RelacoesDoCusto),
                                        {Param{u8("Filial"), filial}, Param{u8("CodigoDaCampanha"), codigo}, Param{u8("Situacao"), u8("DOCUMENTO IMPRESSO")},
                                         Param{u8("Situacao2"), u8("BAIXADA")}});
        }
        if (lista.rows.isEmpty()) {
            ui::showMessage(u8("Campanha não Cadastrada!"));
            Edit_CodigoDaCampanha->setFocus();
            return 0;
        }
        // Each row is one delivery relation, with the campaign's own data repeated on it, so the
        // first row is enough for the header.
        const data::Row &primeira = lista.rows.first();
        cab.campanha = textoDoCusto(lista, primeira, "CodigoDaCampanha");
        cab.descricao = textoDoCusto(lista, primeira, "DescricaoDaCampanha");
        cab.emissao = primeira.value(lista.indexOf(u8("DataDeEmissao"))).toDateTime().date();
        campanhaPagante = pagante(textoDoCusto(lista, primeira, "TipoDeCampanha"));
        ProgressBar->setRange(0, int(lista.rows.size()));
        ProgressBar->setValue(0);
        // Builds the three-part key of a delivery relation. It looks the columns up in lista, so
        // it must be given rows of lista and not rows of another packet such as camps.
        const auto daRelacao = [&](const data::Row &r) {
            return data::Params{Param{u8("Filial"), textoDoCusto(lista, r, "Filial")}, Param{u8("Serie"), textoDoCusto(lista, r, "Serie")},
                                Param{u8("RelacaoDeEntrega"), textoDoCusto(lista, r, "RelacaoDeEntrega")}};
        };
        // Counts the campaigns of one type travelling on a relation, by adding the type to the
        // relation's key. A result with no rows counts as 0.
        const auto quantas = [&](const data::Row &r, const char *tipo) {
            return registers::consulta(m_operacional, QLatin1String(sql::CampanhasDoTipoNaRelacao),
                                       daRelacao(r) + data::Params{Param{u8("TipoDeCampanha"), QLatin1String(tipo)}})
                .rows.value(0)
                .value(0)
                .toInt();
        };
        for (const data::Row &r : lista.rows) {
            RelacaoDoCusto d{textoDoCusto(lista, r, "Placa"), textoDoCusto(lista, r, "Nome"), textoDoCusto(lista, r, "RelacaoDeEntrega"),
                             r.value(lista.indexOf(u8("Emissao"))).toDateTime(), textoDoCusto(lista, r, "Tipo"),
                             textoDoCusto(lista, r, "ProprioParticular"), std::nullopt};
            // Kept as a QVariant so that null can be told from zero. Null leaves d.frete empty,
            // which the report shows as S/C, and it also saves the three count queries.
            const QVariant frete = registers::consulta(m_operacional, QLatin1String(sql::FreteDaRelacao), daRelacao(r)).rows.value(0).value(0);
            if (!frete.isNull()) {
                d.frete = frete.toDouble();
                d.pagantes = quantas(r, "PAGANTE");
                d.caronas = quantas(r, "CARONA");
                d.prejuizos = quantas(r, "PREJUIZO");
            }
            relacoes << d;
            ProgressBar->setValue(ProgressBar->value() + 1);
        }
        // the campaigns that shared the last truck, a paying one bearing its share of its trip
        const data::Row &ultima = lista.rows.last();
        // One divisor serves every associated campaign: the number of paying ones on the last
        // relation. If a campaign's trip comes to 900.00 and there are 3, its cost is 300.00.
        // Other types stay at 0, and the check below avoids dividing by zero.
        const int pagantes = quantas(ultima, "PAGANTE");
        const data::DataPacket camps = registers::consulta(m_operacional, QLatin1String(sql::CampanhasDaRelacao), daRelacao(ultima));
        ProgressBar->setRange(0, int(camps.rows.size()));
        ProgressBar->setValue(0);
        for (const data::Row &r : camps.rows) {
            CampanhaDoCusto a{textoDoCusto(camps, r, "CodigoDaCampanhaVRK"), textoDoCusto(camps, r, "DescricaoDaCampanha"),
                              r.value(camps.indexOf(u8("DataDeEmissao"))).toDateTime(), textoDoCusto(camps, r, "TipoDeCampanha"),
                              r.value(camps.indexOf(u8("ValorDaCampanha"))).toDouble(), 0};
            if (pagante(a.tipo) && pagantes > 0)
                a.custo = freteDaViagem(m_operacional, textoDoCusto(camps, r, "FilialVRK"), a.codigo) / pagantes;
            associadas << a;
            ProgressBar->setValue(ProgressBar->value() + 1);
        }
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return 0;
    }
    const bool emArquivo = CheckBox_SalvarEmTxt->isChecked();
    print::TextJob job(configuracaoDoRelatorioDeCampanha(u8("Campanha nº") + codigo, u8("Visualização Relatório de Campanha"), emArquivo));
    job.open();
    montaCustoDaCampanha(job, cab, campanhaPagante, relacoes, associadas);
    // Read while the job is still open, before it is either saved to a file or closed. The count
    // is returned only if that last step succeeds.
    const int paginas = job.currentPage();
    if (emArquivo)
        return terminado(gravaRelatorioDeCampanha(job, arquivoDoRelatorioDeCampanha(u8("Custo com Campanha "), codigo)) ? paginas : 0);
    return terminado(job.close() ? paginas : 0);
}

TForm_RelatorioCustoDeCampanhaNovo::TForm_RelatorioCustoDeCampanhaNovo(remote::ConnectionBroker *operacional, QWidget *parent)
    : shell::TelaDeRelatorio(u8("Form_RelatorioCustoDeCampanhaNovo"), u8("Relatório de Custo com Campanhas"), barraNoTopo(), parent),
      m_operacional(shell::brokerDaTela(operacional, u8("Operacional")))
{
    DateTimePicker_Inicio = novaData("DateTimePicker_Inicio");
    // The search opens on a range that starts 30 days before today.
    DateTimePicker_Inicio->setDate(QDate::currentDate().addDays(-30));
    DateTimePicker_Fim = novaData("DateTimePicker_Fim");
    Button_Pesquisar = registers::novoBotao(this, "Button_Pesquisar", u8("Pesquisar"));
    Button_Configurar = registers::novoBotao(this, "Button_Configurar", u8("Configurar"));
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(DateTimePicker_Inicio);
    periodo->addWidget(new QLabel(u8("até"), this));
    periodo->addWidget(DateTimePicker_Fim);
    periodo->addWidget(Button_Pesquisar);
    periodo->addWidget(Button_Configurar);
    periodo->addStretch(1);
    criterios()->addRow(u8("Período"), periodo);
    DBGrid_Campanhas = new QTableWidget(0, 6, this);
    DBGrid_Campanhas->setObjectName(u8("DBGrid_Campanhas"));
    // The order of these titles must match the order of the cells that Pesquisar() puts in each
    // row.
    DBGrid_Campanhas->setHorizontalHeaderLabels({u8("Filial"), u8("Campanha"), u8("Descrição"), u8("Emissão"), u8("Tipo"), u8("Valor Cobrado")});
    DBGrid_Campanhas->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid_Campanhas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid_Campanhas->verticalHeader()->hide();
    DBGrid_Campanhas->setColumnWidth(2, 260);
    raiz()->addWidget(DBGrid_Campanhas, 1);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(u8("ProgressBar"));
    raiz()->addWidget(ProgressBar);
    connect(Button_Pesquisar, &QPushButton::clicked, this, [this] { Pesquisar(); });
    connect(Button_Configurar, &QPushButton::clicked, this, [this] { shell::ConfiguraImpressora(this); });
    setMinimumSize(820, 460);
}

// Fills m_campanhas and the grid together, so grid row i is always m_campanhas[i]. ImprimirCusto()
// relies on that to turn the current row into a list index, so sorting or filtering the grid alone
// would print the wrong campaigns. It also stores m_filial, which the printed header needs later.
void TForm_RelatorioCustoDeCampanhaNovo::Pesquisar()
{
    const QString filial = shell::Config().Filial.trimmed();
    data::DataPacket p;
    try {
        shell::ProcessaNoEscopo espera(u8("Aguarde! Pesquisando Campanhas..."));
        m_filial = leFilialDoRelatorio(m_operacional, filial);
        p = registers::consulta(m_operacional, QLatin1String(sql::CampanhasDoCustoNoPeriodo),
                                data::Params{Param{u8("Filial"), filial}, Param{u8("Situacao"), u8("AGUARDANDO IMPRESSAO")}} +
                                    shell::parametrosDoPeriodo(DateTimePicker_Inicio->date(), DateTimePicker_Fim->date(), u8("Inicio"), u8("Fim")));
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    // Cleared only after the query has succeeded, so a remote error leaves the previous list and
    // grid as they were.
    m_campanhas.clear();
    DBGrid_Campanhas->setRowCount(0);
    for (const data::Row &r : p.rows) {
        // The cost is left at 0 here, as it is worked out only when the report is printed.
        const CampanhaDoCusto k{textoDoCusto(p, r, "CodigoDaCampanha"), textoDoCusto(p, r, "DescricaoDaCampanha"),
                                r.value(p.indexOf(u8("DataDeEmissao"))).toDateTime(), textoDoCusto(p, r, "TipoDeCampanha"),
                                r.value(p.indexOf(u8("ValorDaCampanha"))).toDouble(), 0};
        m_campanhas << k;
        const int linha = DBGrid_Campanhas->rowCount();
        DBGrid_Campanhas->insertRow(linha);
        const QStringList celulas{textoDoCusto(p, r, "Filial"), k.codigo, k.descricao, text::dateToStr(k.emissao.date()), k.tipo,
                                  print::maskedNumber(kMascaraDoCusto, k.valor).trimmed()};
        for (int c = 0; c < celulas.size(); ++c)
            DBGrid_Campanhas->setItem(linha, c, new QTableWidgetItem(celulas.at(c)));
    }
    if (m_campanhas.isEmpty()) {
        ui::showMessage(u8("Campanha não Cadastrada!"));
        DateTimePicker_Inicio->setFocus();
        return;
    }
    // Makes the first row current, so printing right after a search covers the whole list.
    DBGrid_Campanhas->setCurrentCell(0, 1);
}

// Prints from the grid's current row to the end, not just that row: with 12 campaigns and the
// fifth one current, 8 are printed.
int TForm_RelatorioCustoDeCampanhaNovo::ImprimirCusto()
{
    if (m_campanhas.isEmpty()) {
        ui::showMessage(u8("Campanha não Cadastrada!"));
        return 0;
    }
    const QString filial = shell::Config().Filial.trimmed();
    QList<CampanhaDoCusto> impressas;
    try {
        shell::ProcessaNoEscopo espera(u8("Aguarde! Calculando Custo..."));
        // currentRow() is -1 when no cell is current, and in that case the report starts at the
        // first campaign.
        const qsizetype inicio = std::max(DBGrid_Campanhas->currentRow(), 0);
        ProgressBar->setRange(0, int(m_campanhas.size() - inicio));
        ProgressBar->setValue(0);
        for (qsizetype i = inicio; i < m_campanhas.size(); ++i) {
            // Works on a copy, so the stored list keeps its zero costs and printing twice does not
            // add the credits up twice.
            CampanhaDoCusto k = m_campanhas.at(i);
            k.custo = 0;
            if (pagante(k.tipo)) {
                const data::DataPacket rels = registers::consulta(m_operacional, QLatin1String(sql::RelacoesImpressasDaCampanha),
                                                                  {Param{u8("Filial"), filial}, Param{u8("CodigoDaCampanha"), k.codigo},
                                                                   Param{u8("Situacao"), u8("DOCUMENTO IMPRESSO")}});
                // Adds the contract credits of every printed relation of the campaign in full.
                // Unlike the single-campaign report, nothing is divided among the paying campaigns
                // that shared a trip.
                for (const data::Row &r : rels.rows)
                    k.custo += registers::consulta(m_operacional, QLatin1String(sql::CreditosDoContrato),
                                                   {Param{u8("Filial"), textoDoCusto(rels, r, "FilialContrato")},
                                                    Param{u8("Controle"), textoDoCusto(rels, r, "ControleContrato")}})
                                   .rows.value(0)
                                   .value(0)
                                   .toDouble();
            }
            impressas << k;
            ProgressBar->setValue(ProgressBar->value() + 1);
        }
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return 0;
    }
    // Code, campaign, description and date stay blank because the period layout does not read
    // them; it takes the emission date from the list itself.
    const CabecalhoDoCusto cab{m_filial.razaoSocial, QString(), m_filial.endereco, m_filial.cidade, QString(), QString(), QDate()};
    print::TextJob job(configuracaoDoRelatorioDeCampanha(u8("Relatório de Custo com Campanhas"), u8("Visualização Relatório de Campanha"), false));
    job.open();
    montaCustoDoPeriodo(job, cab, impressas);
    const int paginas = job.currentPage();
    return job.close() ? paginas : 0;
}

} // namespace cv::sales

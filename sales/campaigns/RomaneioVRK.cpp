/*
 * Lets the user choose campaigns and prints their materials as a loading list, in summary or in
 * detail. Pesquisar fills the available grid, Incluir and Excluir move rows between the two grids,
 * and the selected grid holds what will be printed. ImprimirRomaneio turns it into a query, sorts
 * the rows and hands them to montaRomaneio, which finds the changes of route, campaign and store.
 * CorpoDoRomaneio does the printing and owns the line count and page breaks.
 */
#include "sales/campaigns/RomaneioVRK.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/print/TextJob.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "sales/campaigns/ApoioDasTelas.h"
#include "sales/campaigns/Consultas.h"
#include "sales/campaigns/Textos.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"
#include "shell/PainelDePesquisa.h"
#include "shell/Processa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace cv::sales {

using data::Param;
namespace sql = consultas;

namespace {

// The body has 58 lines a page. Right-aligned values take 134 as their edge, one past the 133
// columns.
constexpr int PrimeiraLinha = 6, UltimaLinha = 63, Colunas = 133;
const QString kTraco(Colunas, u'-');

QString textoDoRoteiro(const QString &r) { return r.trimmed().isEmpty() ? u8("ROTEIRO EM BRANCO") : u8("ROTEIRO ") + r.trimmed(); }

// The lines of one run of the body, with the running line and the context a continued page
// repeats on its top.
class CorpoDoRomaneio {
public:
    // The job is held by reference and must outlive this object. An empty hora leaves the print
    // time blank.
    CorpoDoRomaneio(print::TextJob &job, bool sintetico, QString empresa, std::function<QString()> hora)
        : m_job(job), m_sintetico(sintetico), m_empresa(std::move(empresa)), m_hora(std::move(hora))
    {
    }
    // Pages are counted here and not read from the job, so each new page needs exactly one call.
    // m_linha is the last line used: it is left at 5 so that proxima returns 6.
    void cabecalho()
    {
        ++m_pagina;
        m_job.print(1, 1, m_empresa);
        m_job.printCentered(1, 62, m_sintetico ? u8("ROMANEIO DE CARREGAMENTO SINTETICO") : u8("ROMANEIO DE CARREGAMENTO ANALITICO"), print::Bold);
        m_job.printRight(1, 134, u8("Pagina: ") + text::format(u"%d", {m_pagina}), print::RightEdge::EndsBefore);
        m_job.print(3, 1, u8("IMPRESSO EM "));
        m_job.print(3, 13, m_hora ? m_hora() : QString());
        m_job.print(4, 1, kTraco);
        m_job.print(5, 1, m_sintetico ? u8("                   CAMPANHA   DESCRICAO                              PRODUTO                                               QUANTIDADE")
                                      : u8("                                                                     PRODUTO                                               QUANTIDADE"));
        m_linha = PrimeiraLinha - 1;
    }
    // The next line of the body; past line 63 a new page, with the context repeated when asked.
    int proxima(bool comContexto = true)
    {
        if (m_linha + 1 > UltimaLinha) {
            m_job.newPage();
            cabecalho();
            if (comContexto)
                repeteContexto();
        }
        return ++m_linha;
    }
    void roteiro(const QString &r)
    {
        m_roteiro = textoDoRoteiro(r);
        // Forgotten with the old route, so that a later page break does not repeat them under the
        // new one.
        m_campanha.clear();
        m_loja.clear();
        // the rule and the route line keep together on a page
        if (m_linha + 2 > UltimaLinha) {
            m_job.newPage();
            cabecalho();
        }
        m_job.print(proxima(false), 1, kTraco);
        m_job.print(proxima(false), 1, m_roteiro, print::Bold);
        m_primeiraDoRoteiro = true;
    }
    // The detailed layout puts the campaign at column 9 and leaves column 20 to the store; the
    // summary has no store lines and uses column 20 itself.
    void campanha(const QString &texto)
    {
        m_campanha = texto;
        m_loja.clear();
        if (m_sintetico) {
            // the first campaign of a route shares the route's line
            const int l = m_primeiraDoRoteiro ? m_linha : proxima();
            m_job.print(l, 20, texto, print::Bold);
        } else {
            m_job.print(proxima(), 9, texto, print::Bold);
        }
        m_primeiraDoRoteiro = false;
    }
    void loja(const QString &texto)
    {
        m_loja = texto;
        m_job.print(proxima(), 20, texto);
    }
    void material(const QString &texto, double quantidade)
    {
        // Called once for both prints, since a second call would put the quantity on another line.
        const int l = proxima();
        m_job.print(l, 70, texto);
        m_job.printRight(l, 134, text::formatFloat(u"#####0.000", quantidade), print::RightEdge::EndsBefore);
    }
    void fim() { m_job.print(proxima(false), 1, kTraco); }

private:
    void repeteContexto()
    {
        ++m_linha;
        m_job.print(m_linha, 1, m_roteiro, print::Bold);
        if (m_campanha.isEmpty())
            return;
        if (m_sintetico) {
            m_job.print(m_linha, 20, m_campanha, print::Bold);
            return;
        }
        m_job.print(++m_linha, 9, m_campanha, print::Bold);
        if (!m_loja.isEmpty())
            m_job.print(++m_linha, 20, m_loja);
    }
    print::TextJob &m_job;
    bool m_sintetico;
    QString m_empresa;
    std::function<QString()> m_hora;
    int m_pagina = 0, m_linha = PrimeiraLinha - 1;
    QString m_roteiro, m_campanha, m_loja;
    bool m_primeiraDoRoteiro = false;
};

// Both lists share this layout, which lets a row move between them column by column.
QTableWidget *gradeDasCampanhas(QWidget *pai, const char *nome)
{
    auto *g = new QTableWidget(0, 4, pai);
    g->setObjectName(QLatin1String(nome));
    g->setHorizontalHeaderLabels({u8("Campanha"), u8("Remetente"), u8("Descrição"), u8("Emissão")});
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    g->setSortingEnabled(true);
    g->horizontalHeader()->setStretchLastSection(true);
    g->setColumnWidth(0, 90);
    g->setColumnWidth(1, 180);
    g->setColumnWidth(2, 180);
    return g;
}

// A campaign row of the lists: code, shipper, description, issue; the branch rides on the code's item.
void poeCampanha(QTableWidget *g, const QStringList &campos, const QString &filial)
{
    // Sorting is off while the row is filled: otherwise setting a cell in the sorted column could
    // move the row, and the remaining cells and the branch would land on another one.
    const bool ordenava = g->isSortingEnabled();
    g->setSortingEnabled(false);
    const int r = g->rowCount();
    g->insertRow(r);
    for (int c = 0; c < 4; ++c)
        g->setItem(r, c, new QTableWidgetItem(campos.value(c)));
    g->item(r, 0)->setData(Qt::UserRole, filial);
    g->setSortingEnabled(ordenava);
}

// A cell without an item gives an empty string, so the result has four entries in grid order, as
// poeCampanha expects. The branch is not among them and is carried separately.
QStringList camposDaLinha(const QTableWidget *g, int r)
{
    QStringList l;
    for (int c = 0; c < 4; ++c)
        l << (g->item(r, c) ? g->item(r, c)->text() : QString());
    return l;
}

} // namespace

// Two campaigns and route 12 give the list (:Campanha1, :Campanha2) and the parameters Filial,
// Campanha1, Campanha2 and NumeroDoRoteiro. campanhas must not be empty, or the list would be a
// bare (); ImprimirRomaneio checks that first.
shell::ConsultaDoRelatorio consultaDoRomaneio(const QStringList &campanhas, const QString &filial, const QString &roteiro, bool sintetico)
{
    shell::ConsultaDoRelatorio q;
    q.params = {Param{u8("Filial"), filial.trimmed()}};
    QStringList nomes;
    for (int i = 0; i < campanhas.size(); ++i) {
        const QString nome = QStringLiteral("Campanha%1").arg(i + 1);
        nomes << u':' + nome;
        q.params.append(Param{nome, campanhas.at(i).trimmed()});
    }
    q.sql = QLatin1String(sintetico ? sql::RomaneioSinteticoInicio : sql::RomaneioAnaliticoInicio) + u8("(") + nomes.join(u8(", ")) + u8(") ");
    if (roteiro.trimmed() != QLatin1String("TODOS")) {
        q.sql += QLatin1String(sql::RomaneioDoRoteiro);
        q.params.append(Param{u8("NumeroDoRoteiro"), roteiro.trimmed()});
    }
    q.sql += QLatin1String(sintetico ? sql::RomaneioSinteticoFim : sql::RomaneioAnaliticoFim);
    return q;
}

// Compares each row with the one before, so the rows have to arrive grouped. An empty list prints
// one page with the header and the closing rule.
void montaRomaneio(print::TextJob &job, const QList<LinhaDoRomaneio> &linhas, bool sintetico, const QString &empresa,
                   const std::function<QString()> &horaDoServidor)
{
    CorpoDoRomaneio corpo(job, sintetico, empresa, horaDoServidor);
    corpo.cabecalho();
    QString roteiro, campanha, loja;
    bool primeira = true;
    for (const LinhaDoRomaneio &l : linhas) {
        // The branch is part of the key, so one campaign code in two branches gets two headings.
        // The separator keeps the key from being empty, so a cleared campanha forces a heading.
        const QString daCampanha = l.filial + u'|' + l.campanha;
        // primeira covers a blank first route, which equals the initial empty string and would
        // otherwise get no heading.
        if (primeira || l.roteiro.trimmed() != roteiro) {
            roteiro = l.roteiro.trimmed();
            corpo.roteiro(roteiro);
            campanha.clear();
            loja.clear();
        }
        if (daCampanha != campanha) {
            campanha = daCampanha;
            loja.clear();
            corpo.campanha((sintetico ? QString() : u8("CAMPANHA - ")) + l.campanha + u'-' + l.descricao);
        }
        if (!sintetico && l.loja != loja) {
            loja = l.loja;
            corpo.loja(u8("LOJA ") + l.loja + u'-' + l.fantasia);
        }
        corpo.material(l.produto + u'-' + l.descricaoDoProduto, l.quantidade);
        primeira = false;
    }
    corpo.fim();
}

TForm_RomaneioVRK::TForm_RomaneioVRK(remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca, QWidget *parent)
    : shell::TelaDeRelatorio(u8("Form_RomaneioVRK"), u8("Romaneio de Carregamento"), parent),
      m_operacional(shell::brokerDaTela(operacional, u8("Operacional"))), m_licenca(shell::brokerDaTela(licenca, u8("Licenca")))
{
    BitBtn_Imprimir->setToolTip(u8("Imprimir Relatório"));
    ComboBox_PesquisarPor = new QComboBox(this);
    ComboBox_PesquisarPor->setObjectName(u8("ComboBox_PesquisarPor"));
    ComboBox_PesquisarPor->addItems({u8("Campanha"), u8("Período")});
    Edit_CodigoDaCampanha = new QLineEdit(this);
    Edit_CodigoDaCampanha->setObjectName(u8("Edit_CodigoDaCampanha"));
    Edit_CodigoDaCampanha->setMaxLength(10);
    Edit_CodigoDaCampanha->setMaximumWidth(120);
    DateTimePicker_Inicio = novaData("DateTimePicker_Inicio");
    DateTimePicker_Fim = novaData("DateTimePicker_Fim");
    Button_Pesquisar = registers::novoBotao(this, "Button_Pesquisar", u8("Pesquisar"));
    auto *pesquisa = new QHBoxLayout;
    pesquisa->addWidget(ComboBox_PesquisarPor);
    pesquisa->addWidget(Edit_CodigoDaCampanha);
    pesquisa->addWidget(DateTimePicker_Inicio);
    pesquisa->addWidget(DateTimePicker_Fim);
    pesquisa->addWidget(Button_Pesquisar);
    pesquisa->addStretch(1);
    criterios()->addRow(u8("Pesquisar por"), pesquisa);
    ComboBox_Roteiro = new QComboBox(this);
    ComboBox_Roteiro->setObjectName(u8("ComboBox_Roteiro"));
    ComboBox_Roteiro->setMinimumWidth(160);
    CheckBox_Sintetico = new QCheckBox(u8("Rel. Sintético"), this);
    CheckBox_Sintetico->setObjectName(u8("CheckBox_Sintetico"));
    CheckBox_Sintetico->setChecked(true);
    auto *opcoes = new QHBoxLayout;
    opcoes->addWidget(ComboBox_Roteiro);
    opcoes->addSpacing(16);
    opcoes->addWidget(CheckBox_Sintetico);
    opcoes->addStretch(1);
    criterios()->addRow(u8("Roteiro"), opcoes);

    auto *listas = new QHBoxLayout;
    auto *esquerda = new QVBoxLayout;
    esquerda->addWidget(new QLabel(u8("Campanhas Disponíveis"), this));
    DBGrid_Disponiveis = gradeDasCampanhas(this, "DBGrid_Disponiveis");
    esquerda->addWidget(DBGrid_Disponiveis);
    auto *meio = new QVBoxLayout;
    Button_Incluir = registers::novoBotao(this, "Button_Incluir", u8(">"), u8("Incluir"));
    Button_Excluir = registers::novoBotao(this, "Button_Excluir", u8("<"), u8("Excluir"));
    meio->addStretch(1);
    meio->addWidget(Button_Incluir);
    meio->addWidget(Button_Excluir);
    meio->addStretch(1);
    auto *direita = new QVBoxLayout;
    direita->addWidget(new QLabel(u8("Campanhas Selecionadas para Carregar"), this));
    DBGrid_Selecionadas = gradeDasCampanhas(this, "DBGrid_Selecionadas");
    direita->addWidget(DBGrid_Selecionadas);
    listas->addLayout(esquerda, 1);
    listas->addLayout(meio);
    listas->addLayout(direita, 1);
    raiz()->addLayout(listas, 1);

    // Index 0 is the search by code and 1 by period, following the order of the items added above;
    // Pesquisar tests the same index.
    const auto mostraTipo = [this](int k) {
        Edit_CodigoDaCampanha->setVisible(k == 0);
        DateTimePicker_Inicio->setVisible(k == 1);
        DateTimePicker_Fim->setVisible(k == 1);
    };
    connect(ComboBox_PesquisarPor, &QComboBox::currentIndexChanged, this, mostraTipo);
    // The signal reports changes only, so the opening state is set by hand.
    mostraTipo(0);
    ui::onFieldExit(Edit_CodigoDaCampanha, [this] { CodigoSaiu(); }, {Button_Pesquisar});
    connect(Button_Pesquisar, &QPushButton::clicked, this, [this] { Pesquisar(); });
    connect(Button_Incluir, &QPushButton::clicked, this, [this] { Incluir(); });
    connect(Button_Excluir, &QPushButton::clicked, this, [this] { Excluir(); });

    // Added before the query, so the combo has a choice even if the server fails.
    ComboBox_Roteiro->addItem(u8("TODOS"));
    try {
        for (const data::Row &r : registers::consulta(m_operacional, QLatin1String(sql::RoteirosDosClientes)).rows)
            if (const QString t = r.value(0).toString().trimmed(); !t.isEmpty() && ComboBox_Roteiro->findText(t) < 0)
                ComboBox_Roteiro->addItem(t);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    ComboBox_Roteiro->setCurrentIndex(0);
    setMinimumSize(900, 560);   // both lists with their four columns
}

// Runs on leaving the field and again from Pesquisar, so the code is rewritten before it is
// searched. False means the text did not convert; the focus is then back on the field.
bool TForm_RomaneioVRK::CodigoSaiu()
{
    const QString texto = Edit_CodigoDaCampanha->text().trimmed();
    try {
        Edit_CodigoDaCampanha->setText(shell::IncrementaComZeros(texto, 0, 10));
    } catch (const shell::ErroDeConversao &) {
        ui::showMessage(u8("Utilize apenas númeoros para este campo!"));
        Edit_CodigoDaCampanha->setFocus();
        return false;
    }
    // Moves on only if the field still has the focus, so a user who went elsewhere is not pulled
    // back to the button.
    if (Edit_CodigoDaCampanha->hasFocus())
        Button_Pesquisar->setFocus();
    return true;
}

// A search by code adds to the selected list, so a load can be built code by code; a period search
// starts it over. Neither list is touched until the query has returned, so an error leaves both as
// they were.
void TForm_RomaneioVRK::Pesquisar()
{
    const QString filial = shell::Config().Filial.trimmed();
    data::DataPacket p;
    const bool porCodigo = ComboBox_PesquisarPor->currentIndex() == 0;
    if (porCodigo && !CodigoSaiu())
        return;
    try {
        // Scoped to the try block, so it is destroyed before an error message is shown.
        shell::ProcessaNoEscopo espera(u8("Aguarde! Pesquisando Campanhas..."));
        p = porCodigo ? registers::consulta(m_operacional, QLatin1String(sql::CampanhaDoRomaneio),
                                            {Param{u8("Filial"), filial}, Param{u8("CodigoDaCampanha"), Edit_CodigoDaCampanha->text().trimmed()}})
                      : registers::consulta(m_operacional, QLatin1String(sql::CampanhasDoRomaneioNoPeriodo),
                                            data::Params{Param{u8("Filial"), filial}} +
                                                shell::parametrosDoPeriodo(DateTimePicker_Inicio->date(), DateTimePicker_Fim->date(), u8("Inicio"),
                                                                           u8("Fim")));
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    if (!porCodigo)
        DBGrid_Selecionadas->setRowCount(0);
    DBGrid_Disponiveis->setRowCount(0);
    // Puts the query's columns in grid order: code from 1, shipper from 4, description from 2,
    // issue from 3. Column 0, the branch, is passed apart.
    const auto campos = [](const data::Row &r) {
        return QStringList{r.value(1).toString().trimmed(), r.value(4).toString().trimmed(), r.value(2).toString().trimmed(),
                           r.value(3).toDate().toString(u8("dd/MM/yyyy"))};
    };
    for (const data::Row &r : p.rows)
        poeCampanha(DBGrid_Disponiveis, campos(r), r.value(0).toString().trimmed());
    if (p.rows.isEmpty()) {
        if (porCodigo) {
            ui::showMessage(u8("Campanha não Cadastrada!"));
            Edit_CodigoDaCampanha->setFocus();
        } else {
            ui::showMessage(u8("Nenhuma Campanha foi Cadastrada no período informado!"));
            DateTimePicker_Inicio->setFocus();
        }
        return;
    }
    if (porCodigo) {
        // found by its code: appended at once to what goes on the truck
        poeCampanha(DBGrid_Selecionadas, campos(p.rows.first()), p.rows.first().value(0).toString().trimmed());
        Edit_CodigoDaCampanha->setFocus();
    }
}

void TForm_RomaneioVRK::Incluir()
{
    const int r = DBGrid_Disponiveis->currentRow();
    if (DBGrid_Disponiveis->rowCount() == 0 || r < 0) {
        ui::showMessage(u8("Não Registros Disponível!"));
        return;
    }
    // Copied before the removal, because removeRow destroys the items being read. The insertion
    // re-sorts only the other grid, so r still points at the same row.
    poeCampanha(DBGrid_Selecionadas, camposDaLinha(DBGrid_Disponiveis, r), DBGrid_Disponiveis->item(r, 0)->data(Qt::UserRole).toString());
    DBGrid_Disponiveis->removeRow(r);
}

// The row returns to the available list even when that list now shows a later search.
void TForm_RomaneioVRK::Excluir()
{
    const int r = DBGrid_Selecionadas->currentRow();
    if (DBGrid_Selecionadas->rowCount() == 0 || r < 0) {
        ui::showMessage(u8("Não Registros Disponível!"));
        return;
    }
    poeCampanha(DBGrid_Disponiveis, camposDaLinha(DBGrid_Selecionadas, r), DBGrid_Selecionadas->item(r, 0)->data(Qt::UserRole).toString());
    DBGrid_Selecionadas->removeRow(r);
}

// The codes follow the grid's current sorting. That affects only the numbering of the parameters,
// as ImprimirRomaneio sorts the rows itself.
QStringList TForm_RomaneioVRK::selecionadas() const
{
    QStringList l;
    for (int r = 0; r < DBGrid_Selecionadas->rowCount(); ++r)
        l << DBGrid_Selecionadas->item(r, 0)->text();
    return l;
}

// Returns the number of pages, or 0 when nothing is selected, the query fails, the setup is
// refused or close reports failure.
int TForm_RomaneioVRK::ImprimirRomaneio()
{
    const QStringList campanhas = selecionadas();
    if (campanhas.isEmpty()) {
        ui::showMessage(u8("Não há Campanhas Selecionadas!"));
        return 0;
    }
    const bool sintetico = CheckBox_Sintetico->isChecked();
    const shell::ConsultaDoRelatorio q = consultaDoRomaneio(campanhas, shell::Config().Filial, ComboBox_Roteiro->currentText(), sintetico);
    data::DataPacket p;
    try {
        shell::ProcessaNoEscopo espera(u8("Aguarde! Gerando Romaneio..."));
        p = registers::consulta(m_operacional, q.sql, q.params);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return 0;
    }
    // Looked up by name because the two statements differ: the quantity is QuantidadeTotal in the
    // summary and Quantidade in the detail.
    const auto campo = [&](const data::Row &r, const char *nome) { return r.value(p.indexOf(QLatin1String(nome))); };
    QList<LinhaDoRomaneio> linhas;
    for (const data::Row &r : p.rows)
        linhas.append({campo(r, "NumeroDoRoteiro").toString().trimmed(), campo(r, "Filial").toString().trimmed(),
                       campo(r, "CodigoDaCampanha").toString().trimmed(), campo(r, "DescricaoDaCampanha").toString().trimmed(),
                       campo(r, "NumeroDaLoja").toString().trimmed(), campo(r, "Fantasia").toString().trimmed(),
                       campo(r, "CodigoDoProduto").toString().trimmed(), campo(r, "DescricaoDoProduto").toString().trimmed(),
                       campo(r, sintetico ? "QuantidadeTotal" : "Quantidade").toDouble()});
    // route, branch and campaign, then store and material, so both engines print one order
    std::stable_sort(linhas.begin(), linhas.end(), [](const LinhaDoRomaneio &a, const LinhaDoRomaneio &b) {
        // Without this order montaRomaneio would repeat headings for scattered rows. Keys compare
        // as text, and rows with equal keys keep the query's order.
        return std::tie(a.roteiro, a.filial, a.campanha, a.loja, a.produto) < std::tie(b.roteiro, b.filial, b.campanha, b.loja, b.produto);
    });
    print::TextJob job(print::previewedReport(print::Pitch::S17cpp, 66, Colunas, u8("Romaneio de Carregamento")));
    job.settings().preview.zoom = -1;
    job.settings().preview.look = print::PageLook::Striped;
    job.open();
    // The job is already open, so a refusal has to abandon it and not just return.
    if (!job.setup()) {
        job.abandon();
        return 0;
    }
    // The time is asked for on each page header. A failed call gives an empty string, so that page
    // lacks the time and the printing goes on.
    remote::ConnectionBroker *licenca = m_licenca;
    montaRomaneio(job, linhas, sintetico, shell::Config().RazaoSocial.trimmed(), [licenca] {
        try {
            return licenca->appServer().call(u8("DataHoraDoServidor")).toDateTime().toString(u8("dd/MM/yyyy hh:mm:ss"));
        } catch (const data::RemoteError &) {
            return QString();
        }
    });
    const int paginas = job.currentPage();
    return job.close() ? paginas : 0;
}

} // namespace cv::sales

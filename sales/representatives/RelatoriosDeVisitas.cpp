/*
 * Runs three report screens that query a remote server and print the rows as fixed-pitch text
 * pages. Each screen fills its choices when it is built. Imprimir then runs the query, copies the
 * dataset's rows into plain structs, opens a text job and hands both to a free print function that
 * knows nothing of widgets or datasets. An empty list ends the run before a job exists, whether
 * the query failed or found nothing. The print functions keep the next free row in linha and rely
 * on the page size set by configuracaoDasListas.
 */
#include "sales/representatives/RelatoriosDeVisitas.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "sales/representatives/ApoioDosRepresentantes.h"
#include "sales/representatives/Consultas.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/ConsultaComum.h"
#include "shell/PainelDePesquisa.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace cv::sales {

namespace {

namespace rsql = representantes;
using data::ClientDataSet;
using data::Param;

QString rvs(const char *t) { return QString::fromUtf8(t); }
// Reads by position, so the callers depend on the column order of their SELECT. The trim drops
// padding that would otherwise use up the characters the print functions keep with left().
QString textoDaVisita(const ClientDataSet *ds, int coluna) { return ds->field(coluna)->asString().trimmed(); }
QString diaDaVisita(const QDate &d) { return d.toString(rvs("dd/MM/yyyy")); }

// Last rows on which an entry may start on the 66-line page. A visit that changes the date needs
// two rows more: starting at 63, it leaves 63 blank, prints the date on 64 and itself on 65. A row
// of the general table needs only its own, so that list goes on to 64.
constexpr int kUltimoInicioDeVisita = 63, kUltimaDaTabela = 64;

// A box with no icon, as the three lists say their empty results.
void caixaSimples(const char *texto) { ui::messageBox(rvs(texto), ui::applicationTitle(), ui::MessageButtons::Ok, ui::MessageIcon::None); }

} // namespace

// The row limits and column positions of the three print functions are worked out for these 66
// lines and 80 columns, so a change here means changing them too.
print::TextSettings configuracaoDasListas(const QString &titulo)
{
    print::TextSettings s = print::previewedReport(print::Pitch::S10cpp, 66, 80, titulo);
    s.printer = print::PrinterModel::Epson;
    s.port = rvs("LPT1");
    return s;
}

// Needs at least one visit, since the heading and the first free row are set inside the loop;
// Imprimir returns early on an empty list. Visits keep the order given, so those of one date must
// be adjacent to share a date line. The left() lengths keep columns apart: in Geral the client
// fills columns 3 to 23 and visitado starts at 26.
void imprimeVisitas(print::TextJob &job, const QList<Visita> &visitas, ModoDasVisitas modo, const QString &visitante, const QDate &hoje)
{
    const QString tracos(80, u'-');
    int linha = 0;
    // Takes the visit that opens the page, because in Cliente mode the heading names that visit's
    // client. It also moves linha to the first row below the heading: 6 in Geral, 8 in the other
    // modes, whose heading has one more line and a gap.
    const auto cabecalho = [&](const Visita &primeira) {
        job.print(1, 1, diaDaVisita(hoje));
        job.printCentered(1, 40, rvs("Relatorio de Visitas de Clientes"));
        job.printRight(1, 80, rvs("Pagina:  ") + QString::number(job.currentPage()), print::RightEdge::EndsAt);
        switch (modo) {
        case ModoDasVisitas::Geral:
            job.print(3, 1, tracos);
            job.print(4, 1, rvs(" Cliente                 Visitado          Visitante         Assunto "));
            job.print(5, 1, tracos);
            linha = 6;
            break;
        case ModoDasVisitas::Visitante:
        case ModoDasVisitas::Cliente:
            job.print(3, 1, modo == ModoDasVisitas::Visitante ? rvs("Visitante : ") + visitante : rvs("Cliente : ") + primeira.cliente);
            job.print(5, 1, tracos);
            job.print(6, 1, modo == ModoDasVisitas::Visitante ? rvs("Cliente                            Visitado                 Assunto ")
                                                              : rvs("Data         Visitado              Visitante              Assunto "));
            job.print(7, 1, tracos);
            linha = 8;
            break;
        }
    };
    int fechamento = 0, manutencao = 0, prospeccao = 0, reconquista = 0, outras = 0;
    QDate ultimaData;
    // True until the page has its first visit. It forces a date line at the top of a page even
    // when the date is the same as on the page before, and suppresses the blank row above that
    // line.
    bool inicioDaPagina = true;
    for (int i = 0; i < visitas.size(); ++i) {
        const Visita &v = visitas[i];
        if (i == 0) {
            cabecalho(v);
        } else if (linha > kUltimoInicioDeVisita) {
            job.newPage();
            cabecalho(v);
            inicioDaPagina = true;
        }
        if (modo == ModoDasVisitas::Cliente) {
            job.print(linha, 1, diaDaVisita(v.data));
            job.print(linha, 14, v.visitado.left(20));
            job.print(linha, 36, v.visitante.left(20));
            job.print(linha, 58, v.assunto.left(22));
        } else {
            // a date line over the page's first visit and over each change of date
            if (inicioDaPagina || v.data != ultimaData) {
                // A new date further down the page is set off by a blank row. With linha at 20,
                // the date goes on 21, the visit on 22, and the next visit starts at 23.
                if (!inicioDaPagina)
                    ++linha;
                job.print(linha++, 1, diaDaVisita(v.data));
                ultimaData = v.data;
            }
            if (modo == ModoDasVisitas::Geral) {
                job.print(linha, 3, v.cliente.left(21));
                job.print(linha, 26, v.visitado.left(14));
                job.print(linha, 44, v.visitante.left(16));
                job.print(linha, 62, v.assunto.left(18));
            } else {
                job.print(linha, 3, v.cliente.left(28));
                job.print(linha, 35, v.visitado.left(24));
                job.print(linha, 60, v.assunto.left(20));
            }
        }
        inicioDaPagina = false;
        ++linha;
        // Visitas() leaves the subject untrimmed, so it is trimmed here for the comparison. The
        // match is exact, capitals and accents included: "Manutenção" or an empty subject counts
        // under outras.
        const QString assunto = v.assunto.trimmed();
        if (assunto == u"FECHAMENTO")
            ++fechamento;
        else if (assunto == u"MANUTENÇÃO")
            ++manutencao;
        else if (assunto == u"PROSPECÇÃO")
            ++prospeccao;
        else if (assunto == u"RECONQUISTA")
            ++reconquista;
        else
            ++outras;
    }
    job.print(linha, 1, tracos);
    job.print(linha + 1, 1, rvs("FECHAMENTO : ") + QString::number(fechamento));
    job.print(linha + 1, 40, rvs("MANUTENÇÃO : ") + QString::number(manutencao));
    job.print(linha + 2, 1, rvs("PROSPECÇÃO : ") + QString::number(prospeccao));
    job.print(linha + 2, 40, rvs("RECONQUISTA: ") + QString::number(reconquista));
    job.print(linha + 3, 1, rvs("OUTRAS     : ") + QString::number(outras));
    job.print(linha + 3, 40, rvs("TOTAL      : ") + QString::number(visitas.size()));
}

// The heading depends on no row, so it is printed ahead of the loop. passo is optional and runs
// once after each client, which lets the caller size a progress bar by the number of rows.
void imprimeTabelaGeral(print::TextJob &job, const QList<ClienteDaTabela> &linhas, const QString &tabela, const QDateTime &agora,
                        const std::function<void()> &passo)
{
    const QString tracos(79, u'-');
    const auto cabecalho = [&] {
        job.print(1, 1, agora.toString(rvs("dd/MM/yyyy hh:mm:ss")));
        job.printRight(1, 80, rvs("Pagina :") + QString::number(job.currentPage()), print::RightEdge::EndsAt);
        job.print(2, 20, rvs("Relatorio de Clientes Com Tabela Geral"), print::Bold);
        job.print(4, 1, tracos);
        job.print(5, 5, rvs("Tabela : ") + tabela, print::Bold);
        job.print(6, 1, tracos);
    };
    cabecalho();
    int linha = 7;
    for (const ClienteDaTabela &c : linhas) {
        // Rows 7 to 64 hold 58 clients; the 59th finds linha at 65 and opens the next page.
        if (linha > kUltimaDaTabela) {
            job.newPage();
            cabecalho();
            linha = 7;
        }
        job.print(linha, 10, c.tabela);
        job.print(linha, 30, c.razaoSocial.left(30));
        ++linha;
        if (passo)
            passo();
    }
}

// Clients of one group must be adjacent: a change is noticed only by comparing with the row
// before, so scattered groups would repeat their titles.
void imprimeGrupoDeReajuste(print::TextJob &job, const QList<ClienteDoGrupo> &linhas, const QDate &hoje, const std::function<void()> &passo)
{
    const QString tracos(78, u'-');
    const auto cabecalho = [&](const ClienteDoGrupo &primeiro) {
        job.print(1, 2, rvs("Data: ") + diaDaVisita(hoje), print::Bold);
        job.print(1, 22, rvs("Relacao de Clientes por Grupo Reajuste"), print::Bold);
        // Zeros pad the number to three digits, so page 7 shows as 007 and the text ends at column
        // 79.
        job.print(1, 69, rvs("Pagina: ") + QStringLiteral("%1").arg(job.currentPage(), 3, 10, QLatin1Char('0')), print::Bold);
        job.print(2, 2, tracos, print::Bold);
        job.print(3, 2, rvs("CNPJ                  NOME").leftJustified(78), print::Bold);
        job.print(4, 2, tracos, print::Bold);
        job.print(6, 2, primeiro.descricao, print::Bold);
    };
    int linha = 8;
    for (int i = 0; i < linhas.size(); ++i) {
        const ClienteDoGrupo &c = linhas[i];
        if (i == 0) {
            cabecalho(c);
        } else {
            // The page break is tested before the group change. The new page's heading already
            // names this client's group, so a group that begins right there needs no second title.
            if (linha > kUltimaDaTabela) {
                job.newPage();
                cabecalho(c);
                linha = 8;
            } else if (c.grupo != linhas[i - 1].grupo) {
                job.print(linha + 1, 2, c.descricao, print::Bold);
                linha += 3;
            }
        }
        job.print(linha, 2, c.cnpj);
        job.print(linha, 24, c.razaoSocial);
        ++linha;
        if (passo)
            passo();
    }
}

// ---- the visits screen

TForm_RelatorioDeVisitas::TForm_RelatorioDeVisitas(remote::ConnectionBroker *comercial, QWidget *parent)
    : TelaDeRelatorio(QLatin1String(rsql::TelaVisitas), rvs("Relatório de Visitas"), parent, {rvs("  Configurar    "), rvs("Ajuda")},
                      rvs("Imprimir     ")),
      m_comercial(registers::conexao(comercial, registers::Servidor::Comercial))
{
    ClientDataSet_Visitas = registers::novoDataSet(this, "ClientDataSet_Visitas", m_comercial, rvs("DataSetProvider_Geral"));
    QFormLayout *f = criterios();
    painel = periodoDoRelatorio(this, f, m_comercial, "DateEdit_PeriodoInicial", "DateEdit_PeriodoFinal", rvs("Período Inicial"),
                                rvs("Período Final"));
    ComboBox_RelatorioPor = new QComboBox(this);
    ComboBox_RelatorioPor->setObjectName(rvs("ComboBox_RelatorioPor"));
    // modo() maps the index and not the text, so this order must match its switch: 0 is Visitante,
    // 1 Cliente, 2 Geral.
    ComboBox_RelatorioPor->addItems({rvs("VISITANTE"), rvs("CLIENTE"), rvs("GERAL")});
    f->addRow(rvs("Relatório por"), ComboBox_RelatorioPor);
    auto *linha = new QHBoxLayout;
    Label_Visitante = new QLabel(rvs("Visitante"), this);
    ComboBox_Visitante = new QComboBox(this);
    ComboBox_Visitante->setObjectName(rvs("ComboBox_Visitante"));
    Label_Cliente = new QLabel(rvs("Cliente"), this);
    Edit_Cliente = new QLineEdit(this);
    Edit_Cliente->setObjectName(rvs("Edit_Cliente"));
    BitBtn_PesquisaCliente = registers::novoBotao(this, "BitBtn_PesquisaCliente", rvs("..."));
    for (QWidget *w : {static_cast<QWidget *>(Label_Visitante), static_cast<QWidget *>(ComboBox_Visitante),
                       static_cast<QWidget *>(Label_Cliente), static_cast<QWidget *>(Edit_Cliente),
                       static_cast<QWidget *>(BitBtn_PesquisaCliente)})
        linha->addWidget(w);
    linha->addStretch();
    f->addRow(linha);
    // A failed query shows its message and leaves the list empty, but the screen still opens; the
    // reports by client and in general do not need the visitors.
    try {
        for (const data::Row &r : registers::consulta(m_comercial, QLatin1String(rsql::Visitantes)).rows)
            ComboBox_Visitante->addItem(r.value(0).toString().trimmed());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    // Connected only now, when the widgets RelatorioPorChange touches exist. Filling the box
    // selected its first entry before this connection, so the slot is called by hand below to hide
    // the fields that entry does not use.
    connect(ComboBox_RelatorioPor, &QComboBox::currentIndexChanged, this, &TForm_RelatorioDeVisitas::RelatorioPorChange);
    connect(BitBtn_PesquisaCliente, &QPushButton::clicked, this, &TForm_RelatorioDeVisitas::PesquisaCliente);
    RelatorioPorChange();
}

ModoDasVisitas TForm_RelatorioDeVisitas::modo() const
{
    switch (ComboBox_RelatorioPor->currentIndex()) {
    case 1: return ModoDasVisitas::Cliente;
    case 2: return ModoDasVisitas::Geral;
    default: return ModoDasVisitas::Visitante;
    }
}

void TForm_RelatorioDeVisitas::RelatorioPorChange()
{
    const ModoDasVisitas m = modo();
    Label_Visitante->setVisible(m == ModoDasVisitas::Visitante);
    ComboBox_Visitante->setVisible(m == ModoDasVisitas::Visitante);
    for (QWidget *w : {static_cast<QWidget *>(Label_Cliente), static_cast<QWidget *>(Edit_Cliente), static_cast<QWidget *>(BitBtn_PesquisaCliente)})
        w->setVisible(m == ModoDasVisitas::Cliente);
}

void TForm_RelatorioDeVisitas::PesquisaCliente()
{
    const QString cnpj = shell::ConsultaClienteBasica(rvs("CNPJ"), Edit_Cliente->text(), rvs("Consultando Cliente"));
    if (!cnpj.isEmpty())
        Edit_Cliente->setText(cnpj.trimmed());
}

// An empty list means that the query failed or that it found nothing; only the second case shows
// the message here. Each mode's SQL and its extra parameter are chosen in the same branch, because
// they must fit each other.
QList<Visita> TForm_RelatorioDeVisitas::Visitas()
{
    QList<Visita> out;
    data::Params p = shell::parametrosDoPeriodo(painel->inicio->date(), painel->fim->date(), rvs("DataInicial"), rvs("DataFinal"));
    const char *sql = rsql::VisitasGeral;
    if (modo() == ModoDasVisitas::Visitante) {
        // the chosen name taken literally; an empty one matches every visitor
        sql = rsql::VisitasDoVisitante;
        p << Param{rvs("Visitante"), shell::EscapaLike(ComboBox_Visitante->currentText()) + u'%'};
    } else if (modo() == ModoDasVisitas::Cliente) {
        sql = rsql::VisitasDoCliente;
        // Keeps the CNPJ's root, counted with its dots: "58.301.947/0001-12" gives "58.301.947",
        // which the branches of one company share. The text must therefore be punctuated for the
        // ten characters to be the root.
        p << Param{rvs("Raiz"), Edit_Cliente->text().left(10)};
    }
    if (!abre(ClientDataSet_Visitas, QLatin1String(sql), p, rvs("Aguarde! Pesquisando Visitas")))
        return out;
    ClientDataSet *d = ClientDataSet_Visitas;
    if (d->isEmpty()) {
        caixaSimples(MsgSemVisitas);
        return out;
    }
    for (d->first(); !d->eof(); d->next())
        out << Visita{textoDaVisita(d, 0), d->field(1)->value().toDate(), textoDaVisita(d, 2), textoDaVisita(d, 3), d->field(4)->asString()};
    return out;
}

void TForm_RelatorioDeVisitas::Imprimir()
{
    const QList<Visita> v = Visitas();
    if (v.isEmpty())
        return;
    print::TextJob job(configuracaoDasListas(rvs("Relatório de Visitas")));
    job.open();
    if (!job.setup()) {
        job.abandon();
        return;
    }
    imprimeVisitas(job, v, modo(), ComboBox_Visitante->currentText(), QDate::currentDate());
    job.close();
}

// ---- the general table's clients

namespace {

QProgressBar *barraDeProgresso(QWidget *tela, const char *nome)
{
    auto *b = new QProgressBar(tela);
    b->setObjectName(QLatin1String(nome));
    b->setValue(0);
    return b;
}

} // namespace

TForm_RelTabelaGeral::TForm_RelTabelaGeral(remote::ConnectionBroker *licenca, QWidget *parent)
    : TelaDeRelatorio(QLatin1String(rsql::TelaTabelaGeral), rvs("Relatorio de Clientes na Tabela Geral"), parent, {}),
      m_licenca(registers::conexao(licenca, registers::Servidor::Licenca))
{
    ClientDataSet_Clientes = registers::novoDataSet(this, "ClientDataSet_Clientes", m_licenca, rvs("DataSetProvider_Geral"));
    QFormLayout *f = criterios();
    ComboBox_Tabela = new QComboBox(this);
    ComboBox_Tabela->setObjectName(rvs("ComboBox_Tabela"));
    f->addRow(rvs("Tabela de Frete"), ComboBox_Tabela);
    painel = periodoDoRelatorio(this, f, m_licenca, "DateEdit_PerInicial", "DateEdit_PerFinal", rvs("Per. Inicial"), rvs("Per. Final"));
    ProgressBar = barraDeProgresso(this, "ProgressBar");
    f->addRow(ProgressBar);
    try {
        for (const data::Row &r : registers::consulta(m_licenca, QLatin1String(rsql::TabelasGerais)).rows)
            ComboBox_Tabela->addItem(r.value(0).toString().trimmed());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

QList<ClienteDaTabela> TForm_RelTabelaGeral::Clientes()
{
    QList<ClienteDaTabela> out;
    if (!abre(ClientDataSet_Clientes, QLatin1String(rsql::ClientesNaTabelaGeral), {Param{rvs("ChaveOrigem"), ComboBox_Tabela->currentText().trimmed()}},
              rvs("Aguarde! Pesquisando Clientes")))
        return out;
    ClientDataSet *d = ClientDataSet_Clientes;
    if (d->isEmpty()) {
        caixaSimples(MsgSemClientesNaTabela);
        return out;
    }
    for (d->first(); !d->eof(); d->next())
        out << ClienteDaTabela{textoDaVisita(d, 0), textoDaVisita(d, 1)};
    return out;
}

void TForm_RelTabelaGeral::Imprimir()
{
    const QList<ClienteDaTabela> l = Clientes();
    if (l.isEmpty())
        return;
    print::TextJob job(configuracaoDasListas(rvs("Relatorio de Clientes na Tabela Geral")));
    job.open();
    if (!job.setup()) {
        job.abandon();
        return;
    }
    // The progress step is given the number of rows because imprimeTabelaGeral calls it once per
    // client. The bar goes back to 0 after close(), ready for the next run; a job abandoned above
    // has not moved it.
    imprimeTabelaGeral(job, l, ComboBox_Tabela->currentText().trimmed(), QDateTime::currentDateTime(),
                       shell::passosDoProgresso(ProgressBar, int(l.size())));
    job.close();
    ProgressBar->setValue(0);
}

// ---- the readjustment groups' clients

TForm_GrupoReajuste::TForm_GrupoReajuste(remote::ConnectionBroker *licenca, QWidget *parent)
    : TelaDeRelatorio(QLatin1String(rsql::TelaGrupoReajuste), rvs("Clientes por Grupo de Reajuste"), parent, {}),
      m_licenca(registers::conexao(licenca, registers::Servidor::Licenca))
{
    ClientDataSet_Clientes = registers::novoDataSet(this, "ClientDataSet_Clientes", m_licenca, rvs("DataSetProvider_Geral"));
    ComboBox_Grupo = new QComboBox(this);
    ComboBox_Grupo->setObjectName(rvs("ComboBox_Grupo"));
    // Added before the query so that it keeps index 0, which Clientes() reads as no filter, and
    // stays available when the query fails.
    ComboBox_Grupo->addItem(rvs("Todos os Grupos"));
    criterios()->addRow(rvs("Grupo a Imprimir"), ComboBox_Grupo);
    ProgressBar = barraDeProgresso(this, "ProgressBar");
    criterios()->addRow(ProgressBar);
    try {
        // The entry is both label and key: Clientes() takes the code back from its first three
        // characters, so codes must be three characters long. "012-SUL" gives "012".
        for (const data::Row &r : registers::consulta(m_licenca, QLatin1String(rsql::GruposDeReajuste)).rows)
            ComboBox_Grupo->addItem(r.value(0).toString().trimmed() + u'-' + r.value(1).toString().trimmed());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

QList<ClienteDoGrupo> TForm_GrupoReajuste::Clientes()
{
    QList<ClienteDoGrupo> out;
    // No selection, index -1, counts as all groups too. The same flag picks the SQL and the
    // parameters, since only the query for one group takes GrupoDeReajuste.
    const bool todos = ComboBox_Grupo->currentIndex() <= 0;
    const data::Params p = todos ? data::Params{} : data::Params{Param{rvs("GrupoDeReajuste"), ComboBox_Grupo->currentText().left(3)}};
    if (!abre(ClientDataSet_Clientes, QLatin1String(todos ? rsql::ClientesDeTodosOsGrupos : rsql::ClientesDoGrupo), p,
              rvs("Aguarde! Pesquisando Clientes")))
        return out;
    ClientDataSet *d = ClientDataSet_Clientes;
    if (d->isEmpty()) {
        caixaSimples(MsgSemClientesNoGrupo);
        return out;
    }
    // Filled by position as cnpj, razaoSocial, grupo, descricao. All four are strings, so a
    // changed column order would still compile, yet the printing would compare the wrong column
    // for a change of group.
    for (d->first(); !d->eof(); d->next())
        out << ClienteDoGrupo{textoDaVisita(d, 0), textoDaVisita(d, 1), textoDaVisita(d, 2), textoDaVisita(d, 3)};
    return out;
}

void TForm_GrupoReajuste::Imprimir()
{
    const QList<ClienteDoGrupo> l = Clientes();
    if (l.isEmpty())
        return;
    print::TextJob job(configuracaoDasListas(rvs("Clientes por Grupo de Reajuste")));
    job.open();
    if (!job.setup()) {
        job.abandon();
        return;
    }
    imprimeGrupoDeReajuste(job, l, QDate::currentDate(), shell::passosDoProgresso(ProgressBar, int(l.size())));
    job.close();
    ProgressBar->setValue(0);
}

// The factories pass neither broker nor parent, so each screen's connection is whatever
// registers::conexao gives its constructor for the server it names.
void registraRelatoriosDeVisitas()
{
    ui::registerScreen(rvs("TForm_RelatorioDeVisitas"), [] { return new TForm_RelatorioDeVisitas; });
    ui::registerScreen(rvs("TForm_RelTabelaGeral"), [] { return new TForm_RelTabelaGeral; });
    ui::registerScreen(rvs("TForm_GrupoReajuste"), [] { return new TForm_GrupoReajuste; });
}

} // namespace cv::sales

/*
 * Runs two screens that print the same routed delivery report, an older one with a single firm
 * filter and a newer one with pick lists of branches and firms. Both turn their boxes into a
 * choice, the choice into a query and the rows into LinhaDaEntrega lines, add invoice numbers when
 * the analytic box is ticked, and end in imprimeDaEntrega. The helpers keep no state of their own:
 * the lines travel by reference from reading to printing. The older screen asks the server for the
 * time while printing, whereas the newer one takes it once and also prepares marks and a
 * letterhead.
 */
#include "loads/reports/RelatorioEntregaRoteirizado.h"

#include "loads/reports/Consultas.h"
#include "loads/reports/ConsultasDaEntrega.h"
#include "loads/reports/ConsultasDaViagem.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/DateFormat.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/PainelDePesquisa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QProgressBar>
#include <QToolButton>

namespace cv::loads::reports {

namespace {

// Both screens pass this title to their base class, so a change here shows on the two of them.
const QString LegendaDaEntrega = QString::fromUtf8("Relatório de Entregas Roteirizado");
// the bar has only "Ajuda" beside "Imprimir" and "&Fechar", and it does nothing
const QStringList InertesDaEntrega{QStringLiteral("Ajuda")};

// Errors are left to the caller: the older screen swallows them page by page, the newer one ends
// the run.
QDateTime horaDaEntrega(remote::ConnectionBroker *b)
{
    return b->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime();
}

// nome is read as Latin-1, which suits plain object names; captions with accents come in through
// texto, already decoded.
QCheckBox *marcaDaEntrega(QWidget *pai, const char *nome, const QString &texto, bool marcada)
{
    auto *c = new QCheckBox(texto, pai);
    c->setObjectName(QLatin1String(nome));
    c->setChecked(marcada);
    return c;
}

// The branch list by the session's rights; the first entry chosen.
QStringList preencheFiliaisDaEntrega(shell::PainelDePesquisa *painel, remote::ConnectionBroker *b)
{
    // The rule is set before the entries are handed over, the same order as in the trip report's
    // form.
    painel->regraDasFiliais(QString(), false, true);
    QStringList todas;
    const data::DataPacket p = registers::consulta(b, QLatin1String(consulta::Filiais));
    for (const data::Row &r : p.rows)
        todas << shell::entradaDaFilial(r.value(0).toString().trimmed(), r.value(1).toString().trimmed());
    painel->preencheFiliais(todas);
    // A list left without entries has no first one to choose.
    if (painel->filial->count() > 0)
        painel->filial->setCurrentIndex(0);
    // Returns every branch the query gave, not what the panel shows after applying the rights. The
    // older screen ignores it; the newer one builds two pick lists from it.
    return todas;
}

QProgressBar *barraDaEntrega(QWidget *pai)
{
    auto *b = new QProgressBar(pai);
    b->setObjectName(QStringLiteral("ProgressBar"));
    return b;
}

// At most one of the two bodies: ticking one clears the other.
void exclusivasDaEntrega(QCheckBox *a, QCheckBox *b)
{
    // clicked comes only from the user, while setChecked emits toggled, so clearing the other box
    // doesn't set off its handler in turn. Both boxes may be clear, and a setChecked made by code
    // bypasses the rule.
    QObject::connect(a, &QCheckBox::clicked, b, [b](bool on) { if (on) b->setChecked(false); });
    QObject::connect(b, &QCheckBox::clicked, a, [a](bool on) { if (on) a->setChecked(false); });
}

// Gives the values stored under UserRole, not the visible texts, in list order. With nothing
// ticked the result is empty, which the newer screen refuses when the matching box is on.
QStringList marcadosDaEntrega(QListWidget *l)
{
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->checkState() == Qt::Checked)
            out << l->item(i)->data(Qt::UserRole).toString();
    return out;
}

// The last step of both screens, called outside their try blocks and only with a list that isn't
// empty.
void imprimeDaEntrega(QList<LinhaDaEntrega> &linhas, const CabecaDaEntregaRoteirizada &cabeca, CorpoDaEntrega corpo, const MarcasDaEntrega &marcas,
             QProgressBar *barra)
{
    print::TextJob job(print::previewedReport(print::Pitch::S17cpp, 66, 130, QString::fromUtf8("Roteirização de Entregas")));
    job.open();
    // A job whose setup returns false must be abandoned, not closed; the caller isn't told and
    // simply carries on.
    if (!job.setup()) {
        job.abandon();
        return;
    }
    imprimeEntregaRoteirizada(job, cabeca, corpo, linhas, marcas, shell::passosDoProgresso(barra, int(linhas.size())));
    job.close();
}

} // namespace

// Makes one query per line, so the time grows with the list. Numbers are appended to l.notas, so a
// second pass over the same lines would double them; both callers pass lines they have just read.
// An error midway leaves the earlier lines filled, and the callers then drop the whole run.
void leNotasDaEntrega(remote::ConnectionBroker *b, QList<LinhaDaEntrega> &linhas)
{
    for (LinhaDaEntrega &l : linhas) {
        // The query needs branch and controle together; a line without the second keeps its notas
        // as they were.
        if (l.controle.isEmpty())
            continue;
        const data::DataPacket p = registers::consulta(b, QLatin1String(consulta::NotasDoConhecimentoDaViagem),
                                                       {{QStringLiteral("P0"), l.filialLancamento}, {QStringLiteral("P1"), l.controle}});
        for (const data::Row &r : p.rows)
            l.notas << r.value(0).toString().trimmed();
    }
}

// ---- the older screen ----

TForm_RelatorioEntregaRoteirizado::TForm_RelatorioEntregaRoteirizado(remote::ConnectionBroker *operacional, QWidget *parent)
    : TelaDeRelatorio(QStringLiteral("Form_RelatorioEntregaRoteirizado"), LegendaDaEntrega, parent, InertesDaEntrega),
      m_operacional(shell::brokerDaTela(operacional, QStringLiteral("Operacional"))), m_filial(new shell::PainelDePesquisa(this))
{
    ComboBox_Filial = m_filial->criaFiliais("ComboBox_Filial");
    CheckBox_Real = marcaDaEntrega(this, "CheckBox_Real", QStringLiteral("Notas Fiscais"), true);
    CheckBox_Pedido = marcaDaEntrega(this, "CheckBox_Pedido", QStringLiteral("Pedido"), false);
    Panel_Cliente = new QWidget(this);
    Panel_Cliente->setObjectName(QStringLiteral("Panel_Cliente"));
    DBLookupComboBox_Cliente = new QComboBox(Panel_Cliente);
    DBLookupComboBox_Cliente->setObjectName(QStringLiteral("DBLookupComboBox_Cliente"));
    auto *painel = new QFormLayout(Panel_Cliente);
    painel->setContentsMargins(0, 0, 0, 0);
    painel->addRow(QStringLiteral("Pedidos do Cliente"), DBLookupComboBox_Cliente);
    // toggled fires only on a change, and the orders box starts clear, so the starting state has
    // to be set by hand.
    Panel_Cliente->setVisible(false);
    connect(CheckBox_Pedido, &QCheckBox::toggled, Panel_Cliente, &QWidget::setVisible);
    CheckBox_Analitico = marcaDaEntrega(this, "CheckBox_Analitico", QStringLiteral("Analitico"), false);
    CheckBox_Quebra = marcaDaEntrega(this, "CheckBox_Quebra", QStringLiteral("Quebrar por Cliente"), false);
    exclusivasDaEntrega(CheckBox_Analitico, CheckBox_Quebra);

    // the row of every firm is the workstation's: the server never hears of it
    DBLookupComboBox_Cliente->addItem(QLatin1String(TodasEmpresas), QLatin1String(CnpjDeTodasEmpresas));
    // The two reads share one try: if the branches fail, the firms aren't asked for either, and
    // the form opens with what it has.
    try {
        preencheFiliaisDaEntrega(m_filial, m_operacional);
        const data::DataPacket p = registers::consulta(m_operacional, QLatin1String(consulta::EmpresasDosPedidos));
        // The combo shows the second column and keeps the first, the firm's CNPJ, as the data that
        // Imprimir reads back.
        for (const data::Row &r : p.rows)
            DBLookupComboBox_Cliente->addItem(r.value(1).toString().trimmed(), r.value(0).toString().trimmed());
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    DBLookupComboBox_Cliente->setCurrentIndex(0);

    criterios()->addRow(QStringLiteral("Entregas da Filial"), ComboBox_Filial);
    auto *oQue = new QHBoxLayout;
    oQue->addWidget(CheckBox_Real);
    oQue->addWidget(CheckBox_Pedido);
    oQue->addStretch();
    criterios()->addRow(QString(), oQue);
    criterios()->addRow(QString(), Panel_Cliente);
    auto *corpos = new QHBoxLayout;
    corpos->addWidget(CheckBox_Analitico);
    corpos->addWidget(CheckBox_Quebra);
    corpos->addStretch();
    criterios()->addRow(QString(), corpos);
    ProgressBar = barraDaEntrega(this);
    criterios()->addRow(QString(), ProgressBar);
}

// Checks the boxes, reads all the lines, and only then prints. An error in the reads shows its
// message and returns before any print job is created.
void TForm_RelatorioEntregaRoteirizado::Imprimir()
{
    if (!CheckBox_Real->isChecked() && !CheckBox_Pedido->isChecked()) {
        ui::showMessage(QStringLiteral("Informe o que deseja ver, Movimento Real ou Pedidos"));
        return;
    }
    EscolhaDaEntregaRoteirizada e;
    e.filial = m_filial->filialEscolhida();
    e.notas = CheckBox_Real->isChecked();
    e.pedidos = CheckBox_Pedido->isChecked();
    // The marker for all firms never reaches the query: e.empresa just keeps its default. The
    // combo is read even when its panel is hidden, since hiding doesn't clear the choice;
    // e.pedidos says whether orders were asked for.
    if (const QString cnpj = DBLookupComboBox_Cliente->currentData().toString(); cnpj != QLatin1String(CnpjDeTodasEmpresas))
        e.empresa = cnpj;
    CabecaDaEntregaRoteirizada cabeca;
    // The title is handed over by address along with the choice, so cabeca must be declared before
    // the query is built.
    const shell::ConsultaDoRelatorio q = consultaDaEntregaRoteirizada(e, &cabeca.titulo);
    QList<LinhaDaEntrega> linhas;
    try {
        // Local to the try, so the dataset goes away on success and on error alike; printing works
        // from linhas.
        data::ClientDataSet ds;
        shell::preparaConsulta(ds, m_operacional, q);
        ds.open();
        linhas = linhasDaEntrega(ds);
        // The extra query per line is spent only when the analytic body is going to be printed.
        if (!linhas.isEmpty() && CheckBox_Analitico->isChecked())
            leNotasDaEntrega(m_operacional, linhas);
    } catch (const std::exception &ex) {
        ui::showMessage(QString::fromUtf8(ex.what()));
        return;
    }
    if (linhas.isEmpty()) {
        semResultado(QString::fromUtf8("Não há movimento"));
        return;
    }
    // every page its own time: a long printout shows when each page left
    remote::ConnectionBroker *b = m_operacional;
    // Runs during printing, when the try above is already over, so it catches for itself: a page
    // whose time can't be read gets an empty one and the printout goes on. The broker pointer is
    // copied into the lambda, so the broker must last until the job ends.
    cabeca.dataHora = [b] {
        try {
            return text::dateTimeToStr(horaDaEntrega(b));
        } catch (const std::exception &) {
            return QString();
        }
    };
    // The analytic body wins if code has ticked both boxes; by clicks they exclude each other.
    // With neither ticked the simple body is printed.
    const CorpoDaEntrega corpo = CheckBox_Analitico->isChecked() ? CorpoDaEntrega::Analitico
                                 : CheckBox_Quebra->isChecked()  ? CorpoDaEntrega::PorCliente
                                                                 : CorpoDaEntrega::Simples;
    // The empty braces pass default marks, since this screen never looks up older rows.
    imprimeDaEntrega(linhas, cabeca, corpo, {}, ProgressBar);
}

// ---- the newer screen ----

TForm_RelatorioRoteirizado::TForm_RelatorioRoteirizado(remote::ConnectionBroker *operacional, QWidget *parent)
    : TelaDeRelatorio(QStringLiteral("Form_RelatorioRoteirizado"), LegendaDaEntrega, parent, InertesDaEntrega),
      m_operacional(shell::brokerDaTela(operacional, QStringLiteral("Operacional"))), m_filial(new shell::PainelDePesquisa(this))
{
    ComboBox_Filial = m_filial->criaFiliais("ComboBox_Filial");
    CheckBox_MinhaFilial = marcaDaEntrega(this, "CheckBox_MinhaFilial", QString::fromUtf8("Notas Fiscais que estão em minha filial"), true);
    CheckBox_OutraFilial =
        marcaDaEntrega(this, "CheckBox_OutraFilial", QString::fromUtf8("Notas Fiscais que estão aguardando embarque em outras filiais"), true);
    CheckBox_EmViagem = marcaDaEntrega(this, "CheckBox_EmViagem", QString::fromUtf8("Notas Fiscais que estão em viagem"), true);
    CheckBox_Pedidos = marcaDaEntrega(this, "CheckBox_Pedidos", QStringLiteral("Pedidos do Cliente"), true);
    CheckBox_Analitico = marcaDaEntrega(this, "CheckBox_Analitico", QStringLiteral("Analitico"), false);
    // The lists start hidden and are opened by their buttons. The form is installed as their event
    // filter, which is what closes them when they lose the focus.
    auto lista = [this](const char *nome) {
        auto *l = new QListWidget(this);
        l->setObjectName(QLatin1String(nome));
        l->setVisible(false);
        l->setMinimumHeight(120);
        l->installEventFilter(this);
        return l;
    };
    CheckListBox_OutrasFiliais = lista("CheckListBox_OutrasFiliais");
    CheckListBox_EmViagem = lista("CheckListBox_EmViagem");
    CheckListBox_Pedidos = lista("CheckListBox_Pedidos");
    // The lambda takes its list by value, so each button stays tied to its own one; with the form
    // as context, the connection ends when the form does.
    auto botao = [this](const char *nome, QListWidget *l) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(nome));
        b->setText(QStringLiteral("..."));
        connect(b, &QToolButton::clicked, this, [this, l] { alterna(l); });
        return b;
    };
    SpeedButton1 = botao("SpeedButton1", CheckListBox_OutrasFiliais);
    SpeedButton2 = botao("SpeedButton2", CheckListBox_EmViagem);
    SpeedButton3 = botao("SpeedButton3", CheckListBox_Pedidos);

    // Creating the item with l as parent already adds it to the list. Qt draws a tick box only
    // once a check state is set, so the unticked state is given explicitly.
    auto item = [](QListWidget *l, const QString &texto, const QString &valor) {
        auto *i = new QListWidgetItem(texto, l);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(Qt::Unchecked);
        i->setData(Qt::UserRole, valor);
    };
    try {
        // the pick lists hold every branch, whatever the level; the report's own branch follows the rights
        for (const QString &f : preencheFiliaisDaEntrega(m_filial, m_operacional)) {
            // The stored value is the first two characters of the entry, so both lists depend on
            // entradaDaFilial starting with a two-character branch code.
            item(CheckListBox_OutrasFiliais, f, f.left(2));
            item(CheckListBox_EmViagem, f, f.left(2));
        }
        const data::DataPacket p = registers::consulta(m_operacional, QLatin1String(consulta::EmpresasDosPedidos));
        for (const data::Row &r : p.rows) {
            const QString cnpj = r.value(0).toString().trimmed();
            // Padding to 20 makes the names start at the same position: a CNPJ of 14 characters
            // gets 6 blanks. A longer one isn't cut. The unpadded value is what the query
            // receives.
            item(CheckListBox_Pedidos, cnpj.leftJustified(20, u' ') + r.value(1).toString().trimmed(), cnpj);
        }
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }

    criterios()->addRow(QStringLiteral("Entregas da Filial"), ComboBox_Filial);
    criterios()->addRow(QString(), CheckBox_MinhaFilial);
    // The list gets a row of its own below its box, so that it opens right under the button that
    // shows it.
    auto linhaComLista = [this](QCheckBox *c, QToolButton *b, QListWidget *l) {
        auto *h = new QHBoxLayout;
        h->addWidget(c);
        h->addWidget(b);
        h->addStretch();
        criterios()->addRow(QString(), h);
        criterios()->addRow(QString(), l);
    };
    linhaComLista(CheckBox_OutraFilial, SpeedButton1, CheckListBox_OutrasFiliais);
    linhaComLista(CheckBox_EmViagem, SpeedButton2, CheckListBox_EmViagem);
    linhaComLista(CheckBox_Pedidos, SpeedButton3, CheckListBox_Pedidos);
    criterios()->addRow(QString(), CheckBox_Analitico);
    ProgressBar = barraDaEntrega(this);
    criterios()->addRow(QString(), ProgressBar);
}

// Showing must be followed by taking the focus: the list closes on losing it, so one that never
// had it would stay open. A tool button takes the focus by Tab and not by click, so a second click
// finds the list still visible and hides it.
void TForm_RelatorioRoteirizado::alterna(QListWidget *lista)
{
    if (lista->isVisible()) {
        lista->hide();
        return;
    }
    lista->show();
    lista->setFocus();
}

// Hiding leaves the ticks alone, so the choices are still there for Imprimir.
void TForm_RelatorioRoteirizado::escondeListas()
{
    for (QListWidget *l : {CheckListBox_OutrasFiliais, CheckListBox_EmViagem, CheckListBox_Pedidos})
        l->hide();
}

// Closes a pick list as soon as it loses the focus, also when the user switches to another window.
// The event isn't consumed: it goes on to the base class, whose answer is returned, so the list
// still handles its own focus change.
bool TForm_RelatorioRoteirizado::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusOut)
        if (auto *l = qobject_cast<QListWidget *>(o))
            l->hide();
    return TelaDeRelatorio::eventFilter(o, e);
}

// A press on the form's bare surface need not move the focus, so the event filter alone might
// leave a list open.
void TForm_RelatorioRoteirizado::mousePressEvent(QMouseEvent *e)
{
    escondeListas();
    TelaDeRelatorio::mousePressEvent(e);
}

// Gathers the choice, refuses an incomplete one, then does all server reads in one try: time,
// older rows, current rows, invoices, letterhead. A failure in any of them prints nothing.
void TForm_RelatorioRoteirizado::Imprimir()
{
    EscolhaDoRoteiro e;
    e.filial = m_filial->filialEscolhida();
    e.minhaFilial = CheckBox_MinhaFilial->isChecked();
    e.outrasFiliais = CheckBox_OutraFilial->isChecked();
    e.filiaisDeEmbarque = marcadosDaEntrega(CheckListBox_OutrasFiliais);
    e.emViagem = CheckBox_EmViagem->isChecked();
    e.filiaisEmViagem = marcadosDaEntrega(CheckListBox_EmViagem);
    e.pedidos = CheckBox_Pedidos->isChecked();
    e.empresas = marcadosDaEntrega(CheckListBox_Pedidos);
    // The first rule that fails gives the message, and nullptr means the choice is complete. A
    // form just opened has all four boxes on and no list ticked, so it stops at the branches
    // awaiting shipment. Ticks under a box that is off aren't checked.
    const char *falta = !e.minhaFilial && !e.outrasFiliais && !e.emViagem && !e.pedidos
                            ? "Informe o que deseja ver: Movimento Real ou Pedidos"
                        : e.outrasFiliais && e.filiaisDeEmbarque.isEmpty()
                            ? "Favor escolher pelo menos uma filial para as NFs aguardando embarque"
                        : e.emViagem && e.filiaisEmViagem.isEmpty() ? "Favor escolher pelo menos uma filial para as nfs em viagem"
                        : e.pedidos && e.empresas.isEmpty()         ? "Favor escolher pelo menos um pedido de cliente"
                                                                    : nullptr;
    if (falta) {
        ui::showMessage(QString::fromUtf8(falta));
        return;
    }
    CabecaDaEntregaRoteirizada cabeca;
    cabeca.titulo = QStringLiteral("Relatorio");
    MarcasDaEntrega marcas;
    marcas.ativas = true;
    QList<LinhaDaEntrega> linhas;
    try {
        // one server time for the whole run: the pages' stamp, and "today" for the marks
        const QDateTime agora = horaDaEntrega(m_operacional);
        const QString carimbo = text::dateTimeToStr(agora);
        // The lambda holds its own copy of the text, because cabeca is used after this block has
        // ended.
        cabeca.dataHora = [carimbo] { return carimbo; };
        // The date is the server's, not the workstation's, and must be set before the query for
        // older rows, which takes it as its limit.
        marcas.hoje = agora.date();
        {
            data::ClientDataSet antigas;
            shell::preparaConsulta(antigas, m_operacional, consultaDoRoteiroAntigo(e, marcas.hoje));
            antigas.open();
            for (antigas.first(); !antigas.eof(); antigas.next()) {
                // The group goes into marcas.grupos trimmed but to chaveDoSetorMarcado as read, so
                // a lookup among the groups has to trim its key too. A group with older rows in
                // two sectors comes up twice here under the same group key.
                const QString grupo = antigas.fieldByName(QStringLiteral("ChaveDoGrupo"))->asString();
                marcas.grupos.insert(grupo.trimmed());
                marcas.setores.insert(chaveDoSetorMarcado(grupo, antigas.fieldByName(QStringLiteral("CodigoDoSetor"))->asString()));
            }
        }
        data::ClientDataSet ds;
        shell::preparaConsulta(ds, m_operacional, consultaDoRoteiro(e));
        abreSobEspera(ds, QStringLiteral("Selecionado registros..."));
        linhas = linhasDaEntrega(ds);
        // Tested before the invoices and the letterhead are read, so an empty result costs no
        // further queries.
        if (linhas.isEmpty()) {
            semResultado(QString::fromUtf8("Não há notas"));
            return;
        }
        if (CheckBox_Analitico->isChecked())
            leNotasDaEntrega(m_operacional, linhas);
        const data::DataPacket t = registers::consulta(m_operacional, QLatin1String(consulta::TimbreDaFilial),
                                                       {{QStringLiteral("Filial"), e.filial.left(2)}});
        // value(0) gives an empty Row when the query returns none, where an index would go out of
        // range.
        const data::Row r = t.rows.value(0);
        const auto v = [&r](int i) { return r.value(i).toString().trimmed(); };
        // Four letterhead lines built by column position, so they depend on the column order of
        // TimbreDaFilial; column 6 isn't used. With columns 0 to 2 holding A, B and C, the second
        // line reads "A B, C".
        cabeca.timbre = {v(7), v(0) + QLatin1Char(' ') + v(1) + QStringLiteral(", ") + v(2),
                         v(3) + QStringLiteral(" - ") + v(4) + QStringLiteral(" - ") + v(5), v(8) + QStringLiteral(" - ") + v(9)};
    } catch (const std::exception &ex) {
        ui::showMessage(QString::fromUtf8(ex.what()));
        return;
    }
    // This screen has no break by customer, so the choice is between two bodies only.
    imprimeDaEntrega(linhas, cabeca, CheckBox_Analitico->isChecked() ? CorpoDaEntrega::Analitico : CorpoDaEntrega::Simples, marcas, ProgressBar);
    // Empties the bar for the next run, also when the print setup was given up.
    ProgressBar->setValue(0);
}

} // namespace cv::loads::reports

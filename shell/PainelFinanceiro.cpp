/*
 * Shows payables or receivables in three tabs: overdue, due today and coming due, each over a
 * dataset supplied by the caller. mostraHoje fills the captions and reads today's list, while
 * mudouPagina reads the other two when their tab is first visited. Both go through abrePainel,
 * which prepares the statement and its dates, opens it and reports data errors as a message. A
 * page's number indexes the tabs, the datasets and the total labels alike, so these must keep the
 * order overdue, today, coming due.
 */
#include "shell/PainelFinanceiro.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"

#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::shell {

namespace {

// Called twice per statement: without a prefix for the subselect that sums, and with the alias for
// the listed rows. Both use the same parameter names, so the total and the rows are cut at the
// same dates.
QString condicao(Pagina p, const QString &prefixo)
{
    switch (p) {
    case Pagina::Hoje: return prefixo + QStringLiteral("Vencimento=:Vencimento");
    case Pagina::Vencidas: return prefixo + QStringLiteral("Vencimento<:Vencimento");
    case Pagina::AVencer:
        return prefixo + QStringLiteral("Vencimento>=:Vencimento and ") + prefixo + QStringLiteral("Vencimento<=:Vencimento1");
    }
    return {};
}

} // namespace

// The subselect puts the same Total on each row, so total() can read it from whichever row is
// current. The condition on SituacaoDaDuplicata in the outer where drops accounts that have no
// instalment, despite the left join. Payables are limited to one branch; receivables are not.
QString sqlDoPainel(Painel painel, Pagina p)
{
    if (painel == Painel::Pagar)
        return QStringLiteral("Select CP.DataDoCadastro,CP.Diversos,CPD.Saldo,CPD.Vencimento,CPD.Ordem, (select SUM(Saldo) from "
                              "ContaPagarDuplicata where FilialLancamento=:FilialLancamento and SituacaoDaDuplicata=:SituacaoDaDuplicata and ")
            + condicao(p, {})
            + QStringLiteral(") as Total from ContaPagar CP left join ContaPagarDuplicata CPD on (CP.FilialLancamento=CPD.FilialLancamento "
                             "and CP.Controle=CPD.Controle) where CP.FilialLancamento=:FilialLancamento and "
                             "CPD.SituacaoDaDuplicata=:SituacaoDaDuplicata and ")
            + condicao(p, QStringLiteral("CPD."));
    // The client is left joined and not filtered on, so a receivable whose Cnpj has no client
    // still appears, with RazaoSocial null.
    return QStringLiteral("Select CR.Emissao,C.RazaoSocial,CRD.Saldo,CRD.Vencimento,CRD.Ordem, (select SUM(Saldo) from "
                          "ContaReceberDuplicata where SituacaoDaDuplicata=:SituacaoDaDuplicata and ")
        + condicao(p, {})
        + QStringLiteral(") as Total from ContaReceber CR left join Cliente C on (CR.Cnpj=C.Cnpj) left join ContaReceberDuplicata CRD "
                         "on (CR.Empresa=CRD.Empresa and  CR.Fatura=CRD.Fatura and CR.SerieDaFatura=CRD.SerieDaFatura) where "
                         "CRD.SituacaoDaDuplicata=:SituacaoDaDuplicata and ")
        + condicao(p, QStringLiteral("CRD."));
}

// The dataset is closed before its statement changes, so calling this again rereads the list. The
// parameters set here must match the names in sqlDoPainel and condicao; a new placeholder there
// needs a value here.
void preparaPainel(data::ClientDataSet &ds, Painel painel, Pagina p, const QDate &hoje, const TConfig &c)
{
    ds.close();
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ds.setCommandText(sqlDoPainel(painel, p));
    ds.setParam(QStringLiteral("SituacaoDaDuplicata"), QStringLiteral("ABERTA"));
    const bool pagar = painel == Painel::Pagar;
    const int vencido = pagar ? c.DiasVencidoCP : c.DiasVencidoCR;
    const int vencer = pagar ? c.DiasVencerCP : c.DiasVencerCR;
    // The type is set to Date after the value, so the parameter is declared as a day without a
    // time.
    auto data = [&ds](const char *nome, const QDate &d) {
        ds.setParam(QString::fromLatin1(nome), d);
        ds.paramByName(QString::fromLatin1(nome)).type = data::FieldType::Date;
    };
    switch (p) {
    case Pagina::Hoje: data("Vencimento", hoje); break;
    // The statement compares with "<", so with 5 days and today the 20th the bound is the 15th and
    // the list ends at the 14th: more than 5 days late. With 0 days it takes everything due before
    // today.
    case Pagina::Vencidas: data("Vencimento", hoje.addDays(-vencido)); break;
    case Pagina::AVencer:
        // Both ends are inclusive: with 7 days on the 10th the list runs from the 10th to the
        // 17th. An instalment due today therefore appears here and on today's page.
        data("Vencimento", hoje);
        data("Vencimento1", hoje.addDays(vencer));
        break;
    }
    // The receivables statement has no FilialLancamento placeholder, so the branch is given for
    // payables alone.
    if (pagar)
        ds.setParam(QStringLiteral("FilialLancamento"), c.Filial);
}

// False means the user has already seen the reason, so a caller need not report it again.
// Exceptions other than the two data errors pass through.
bool abrePainel(data::ClientDataSet &ds, Painel painel, Pagina p, const QDate &hoje, const TConfig &c)
{
    preparaPainel(ds, painel, p, hoje, c);
    try {
        ds.open();
        return true;
    } catch (const data::RemoteError &e) {
        ui::showMessage(QStringLiteral("Não foi possível ler as contas deste painel:\r") + e.message());
    } catch (const data::DataSetError &e) {
        ui::showMessage(QStringLiteral("Não foi possível ler as contas deste painel:\r") + e.message());
    }
    return false;
}

// Quotes the same configured days that preparaPainel uses for the bound; changing one source
// without the other would make the caption disagree with the rows.
QString legendaVencidas(Painel painel, const TConfig &c)
{
    return painel == Painel::Pagar
        ? QStringLiteral("Contas a Pagar Vencidas a mais de ") + QString::number(c.DiasVencidoCP) + QStringLiteral(" dia(s)")
        : QStringLiteral("Contas a Receber Vencidas a mais de ") + QString::number(c.DiasVencidoCR) + QStringLiteral(" dia(s)");
}

QString legendaAVencer(Painel painel, const TConfig &c)
{
    return painel == Painel::Pagar
        ? QStringLiteral("Contas a Pagar a Vencer nos próximos ") + QString::number(c.DiasVencerCP) + QStringLiteral(" dia(s)")
        : QStringLiteral("Contas a Receber a Vencer nos próximos ") + QString::number(c.DiasVencerCR) + QStringLiteral(" dia(s)");
}

// Builds the tabs and attaches the datasets without opening them, so no data is read until
// mostraHoje or a tab change.
PainelFinanceiro::PainelFinanceiro(Painel painel, data::ClientDataSet *vencidas, data::ClientDataSet *hoje,
                                   data::ClientDataSet *aVencer, const QDate &dataDoServidor, const TConfig &config,
                                   QWidget *parent)
    : QWidget(parent), m_painel(painel), m_ds{vencidas, hoje, aVencer}, m_dataDoServidor(dataDoServidor), m_config(config)
{
    const bool pagar = painel == Painel::Pagar;
    setWindowTitle(pagar ? QStringLiteral("Obrigações a Pagar") : QStringLiteral("Recebimentos"));
    resize(631, 221);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    RzPageControl = new QTabWidget(this);
    RzPageControl->setObjectName(pagar ? QStringLiteral("RzPageControl_CP") : QStringLiteral("RzPageControl_CR"));
    layout->addWidget(RzPageControl);
    const char *paginas[] = {"Vencidas", "Vencimento Hoje", "A Vencer"};
    for (int i = 0; i < 3; ++i) {
        // Created without a parent because addTab below hands it to the tab widget.
        auto *pagina = new QWidget;
        auto *v = new QVBoxLayout(pagina);
        v->setContentsMargins(2, 2, 2, 2);
        auto *titulo = new QLabel(pagina);
        v->addWidget(titulo);
        auto *grade = new QTableView(pagina);
        grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grade->setSelectionBehavior(QAbstractItemView::SelectRows);
        grade->setSortingEnabled(false);
        auto *modelo = new data::DataSetModel(grade);
        modelo->setDataSet(m_ds[i]);
        // The two kinds differ in the source of the date and name columns; the others share field
        // names. Each field must be among the columns sqlDoPainel selects.
        modelo->setColumns({{QStringLiteral("Ordem"), QStringLiteral("Parcela"), 0, {}},
                            {pagar ? QStringLiteral("DataDoCadastro") : QStringLiteral("Emissao"), QStringLiteral("Emissão"), 0, {}},
                            {QStringLiteral("Vencimento"), QStringLiteral("Vencimento"), 0, {}},
                            {pagar ? QStringLiteral("Diversos") : QStringLiteral("RazaoSocial"), QStringLiteral("Fornecedor"), 0, {}},
                            {QStringLiteral("Saldo"), QStringLiteral("Valor"), 0, QStringLiteral("0.00")}});
        grade->setModel(modelo);
        // title click sorts by that column
        connect(grade->horizontalHeader(), &QHeaderView::sectionClicked, modelo, [modelo](int coluna) {
            // A header can be clicked while its list is still closed, for example after a failed
            // read; there is nothing to sort then.
            if (modelo->dataSet()->active())
                modelo->sort(coluna);
        });
        v->addWidget(grade);
        m_totais[i] = new QLabel(pagina);
        m_totais[i]->setObjectName(QStringLiteral("Total"));
        v->addWidget(m_totais[i]);
        RzPageControl->addTab(pagina, QString::fromUtf8(paginas[i]));
        (i == 0 ? Panel_Vencidas : i == 1 ? Panel_Hoje : Panel_AVencer) = titulo;
    }
    Panel_Vencidas->setObjectName(pagar ? QStringLiteral("Panel_Vencidas") : QStringLiteral("Panel_VencidaCR"));
    Panel_AVencer->setObjectName(pagar ? QStringLiteral("Panel_AVencer") : QStringLiteral("Panel_AVencerCR"));
    Panel_Hoje->setObjectName(pagar ? QStringLiteral("Panel_Hoje") : QStringLiteral("Panel_HojeCR"));
    Panel_Hoje->setText(pagar ? QStringLiteral("Contas a Pagar com Vencimento Hoje") : QStringLiteral("Contas a Receber com Vencimento Hoje"));
    // Just the payables caption is watched, which is why eventFilter has no effect in the
    // receivables window.
    if (pagar)
        Panel_Hoje->installEventFilter(this);
    // Connected after the tabs are added: adding the first one already emits currentChanged, which
    // would read the overdue list during construction.
    connect(RzPageControl, &QTabWidget::currentChanged, this, &PainelFinanceiro::mudouPagina);
}

// Returns an empty text when the list is closed, has no rows or has a null sum, so the label then
// shows "Total " alone.
QString PainelFinanceiro::total(Pagina p) const
{
    data::ClientDataSet *ds = m_ds[int(p)];
    if (!ds->active() || ds->isEmpty())
        return {};
    data::Field *f = ds->findField(QStringLiteral("Total"));
    return f && !f->isNull() ? QStringLiteral("R$ ") + text::formatFloat(u"###,##0.00", f->asFloat()) : QString();
}

void PainelFinanceiro::atualizaTotal(Pagina p) { m_totais[int(p)]->setText(QStringLiteral("Total ") + total(p)); }

void PainelFinanceiro::mostraHoje()
{
    // Blocked so that the switch does not run mudouPagina, which would write the total before the
    // list below has been read. The page itself still changes, as the tab widget's inner signals
    // are not blocked.
    RzPageControl->blockSignals(true);
    RzPageControl->setCurrentIndex(int(Pagina::Hoje));
    RzPageControl->blockSignals(false);
    Panel_Vencidas->setText(legendaVencidas(m_painel, m_config));
    Panel_AVencer->setText(legendaAVencer(m_painel, m_config));
    // Reads again on each call, since preparaPainel closes the dataset first; the other two pages
    // keep what they have once open.
    abrePainel(*m_ds[1], m_painel, Pagina::Hoje, m_dataDoServidor, m_config);
    atualizaTotal(Pagina::Hoje);
}

bool PainelFinanceiro::eventFilter(QObject *o, QEvent *e)
{
    // The payables window tells where it stands, so it can be placed by hand.
    if (o == Panel_Hoje && e->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
        // Inside an MDI area the frame is what moves, and this widget's own x and y would be
        // relative to that frame.
        const QWidget *janela = qobject_cast<QMdiSubWindow *>(parentWidget()) ? parentWidget() : this;
        ui::showMessage(QStringLiteral("Esquerda ") + QString::number(janela->x()) + QStringLiteral(" - Topo ")
                        + QString::number(janela->y()));
    }
    // The release is passed on after the message, so the label still receives it.
    return QWidget::eventFilter(o, e);
}

void PainelFinanceiro::mudouPagina(int indice)
{
    // lists are read once per window's life
    if (indice != int(Pagina::Hoje) && indice >= 0 && indice < 3 && !m_ds[indice]->active())
        abrePainel(*m_ds[indice], m_painel, Pagina(indice), m_dataDoServidor, m_config);
    // The total is rewritten even when nothing was read, which covers today's page, loaded by
    // mostraHoje. A list whose opening failed is still inactive and is tried again on the next
    // visit. An index of -1, sent when no tab is current, is ignored.
    if (indice >= 0 && indice < 3)
        atualizaTotal(Pagina(indice));
}

// The base does the work from Painel::Pagar; the datasets must be passed in the order overdue,
// today, coming due, as nothing checks which is which.
TForm_Form_CP::TForm_Form_CP(data::ClientDataSet *vencidas, data::ClientDataSet *hoje, data::ClientDataSet *aVencer,
                             const QDate &data, const TConfig &config, QWidget *parent)
    : PainelFinanceiro(Painel::Pagar, vencidas, hoje, aVencer, data, config, parent)
{
    setObjectName(QStringLiteral("Form_Form_CP"));
}

TForm_Form_CR::TForm_Form_CR(data::ClientDataSet *vencidas, data::ClientDataSet *hoje, data::ClientDataSet *aVencer,
                             const QDate &data, const TConfig &config, QWidget *parent)
    : PainelFinanceiro(Painel::Receber, vencidas, hoje, aVencer, data, config, parent)
{
    // Set after the base constructor, which names its child widgets but leaves the window itself
    // unnamed.
    setObjectName(QStringLiteral("Form_Form_CR"));
}

} // namespace cv::shell

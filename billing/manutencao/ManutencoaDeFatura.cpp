/*
 * Builds the invoice maintenance screen on top of the shared look-up: interest button, history
 * buttons and, where the installation asks for it, the pre-invoice tab. History lines are typed
 * into ClientDataSet_Historico but sent through ClientDataSet_Fatura, and a successful send
 * reloads the invoice. Button states and the grid's read-only flag are derived in
 * estadoDoHistorico, which the data set's signals run again. The interest screen is a separate
 * window, found by name and reached only through Qt properties, so it has to be open before
 * PreencheCalculoDeJuros can fill it.
 */
#include "billing/manutencao/ManutencoaDeFatura.h"

#include "billing/Instalacao.h"
#include "billing/Razao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/WallTime.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/text/NumberFormat.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::billing {

using data::ClientDataSet;

namespace {

QString u8m(const char *s) { return QString::fromUtf8(s); }

ConfiguracaoDaConsulta configuracaoDaManutencao()
{
    ConfiguracaoDaConsulta c;
    c.recarregaAoSairDosConhecimentos = true;
    c.historicoEditavel = true;
    return c;
}

// The interest screen when it is open (in the main window or on its own).
QWidget *telaDeJurosAberta(QWidget *tela)
{
    // The first MDI subwindow met on the way up decides the answer, even when it is null: a screen
    // inside the main window does not look for a free-standing interest window.
    for (QWidget *w = tela; w; w = w->parentWidget())
        if (auto *sub = qobject_cast<QMdiSubWindow *>(w))
            return ui::findOpenScreen(sub->mdiArea(), QLatin1String(TelaDeCalculoDeJuros));
    for (QWidget *w : QApplication::topLevelWidgets())
        if (ui::screenIsA(w, QLatin1String(TelaDeCalculoDeJuros)))
            return w;
    return nullptr;
}

} // namespace

TForm_ManutencoaDeFatura::TForm_ManutencoaDeFatura(remote::ConnectionBroker *faturamento, remote::ConnectionBroker *licenca, QWidget *parent)
    : ConsultaDeFaturaBase("Form_ManutencoaDeFatura", u8m("Manutenção de Fatura"), configuracaoDaManutencao(), faturamento, licenca, parent)
{
    BitBtn_CalcularJuros = botaoNaBarra("BitBtn_CalcularJuros", QStringLiteral("Calcular Juros"));
    connect(BitBtn_CalcularJuros, &QToolButton::clicked, this, [this] { CalcularJuros(); });
    if (instalacao::transformaPreFaturaEmFatura(shell::Config())) {
        TabSheet_PreFatura = new QWidget;
        TabSheet_PreFatura->setObjectName(QStringLiteral("TabSheet_PreFatura"));
        PageControl->addTab(TabSheet_PreFatura, u8m("Transformar Pré-Fatura em Fatura"));
        montaPreFatura();
    }

    Button_NovaObs = new QPushButton(QStringLiteral("Nova OBS"), TabSheet_Conhecimentos);
    Button_NovaObs->setObjectName(QStringLiteral("Button_NovaObs"));
    Button_SalvarObs = new QPushButton(QStringLiteral("Salvar OBS"), TabSheet_Conhecimentos);
    Button_SalvarObs->setObjectName(QStringLiteral("Button_SalvarObs"));
    Button_ApagarObs = new QPushButton(QStringLiteral("Apagar OBS"), TabSheet_Conhecimentos);
    Button_ApagarObs->setObjectName(QStringLiteral("Button_ApagarObs"));
    // The row shows Nova, Apagar, Salvar, which is not the order of creation above.
    for (QPushButton *b : {Button_NovaObs, Button_ApagarObs, Button_SalvarObs})
        BotoesDoHistorico->addWidget(b);
    BotoesDoHistorico->addStretch();
    connect(Button_NovaObs, &QPushButton::clicked, this, [this] { NovaObs(); });
    connect(Button_SalvarObs, &QPushButton::clicked, this, [this] { SalvarObs(); });
    connect(Button_ApagarObs, &QPushButton::clicked, this, [this] { ApagarObs(); });
    // Three signals are needed: editing starts or ends, the cursor moves to a line with another
    // Sistema value, or the rows themselves change. The buttons must already exist, because
    // estadoDoHistorico uses their pointers unchecked.
    connect(ClientDataSet_Historico, &ClientDataSet::stateChanged, this, [this] { estadoDoHistorico(); });
    connect(ClientDataSet_Historico, &ClientDataSet::scrolled, this, [this] { estadoDoHistorico(); });
    connect(ClientDataSet_Historico, &ClientDataSet::dataSetChanged, this, [this] { estadoDoHistorico(); });
    estadoDoHistorico();
    montaOperacoes();
}

// Sistema decides what may be done with the current line. "SIM" is read-only, "NAO" can be edited
// and deleted, and any other value is writable only while the line is being edited. NovaObs does
// not fill Sistema, so that last case is what lets a new line be typed. With no line at all the
// grid is read-only.
void TForm_ManutencoaDeFatura::estadoDoHistorico()
{
    const bool aberto = ClientDataSet_Historico->active();
    const bool editando = aberto && ClientDataSet_Historico->isEditing();
    const bool temLinha = aberto && !ClientDataSet_Historico->isEmpty();
    const data::Field *sistema = aberto ? ClientDataSet_Historico->findField(QStringLiteral("Sistema")) : nullptr;
    const QString s = temLinha && sistema ? sistema->asString().trimmed() : QString();
    Button_NovaObs->setEnabled(faturaCarregada() && !editando);
    Button_ApagarObs->setEnabled(!editando && temLinha && s == QLatin1String("NAO"));
    Button_SalvarObs->setEnabled(editando);
    // lines the system wrote are neither edited nor deleted here
    if (auto *m = qobject_cast<data::DataSetModel *>(DBGrid_Historico->model()))
        m->setReadOnly(s == QLatin1String("SIM") || (!editando && s != QLatin1String("NAO")));
}

void TForm_ManutencoaDeFatura::NovaObs()
{
    if (!faturaCarregada() || ClientDataSet_Historico->isEditing())
        return;
    QString ultima;
    if (!ClientDataSet_Historico->isEmpty()) {
        // The cursor goes to the last line first, so the number follows that line and not the one
        // selected: after "007" comes "008".
        ClientDataSet_Historico->last();
        ultima = ClientDataSet_Historico->fieldByName(QStringLiteral("Linha"))->asString().trimmed();
    }
    // the number shown until the server numbers the line under the locked invoice
    const QString linha = shell::IncrementaComZeros(ultima, 1, 3);
    ClientDataSet_Historico->append();
    ClientDataSet_Historico->fieldByName(QStringLiteral("Empresa"))->setValue(daFatura("Empresa"));
    ClientDataSet_Historico->fieldByName(QStringLiteral("Fatura"))->setValue(daFatura("Fatura"));
    ClientDataSet_Historico->fieldByName(QStringLiteral("SerieDaFatura"))->setValue(daFatura("SerieDaFatura"));
    ClientDataSet_Historico->fieldByName(QStringLiteral("Linha"))->setValue(linha);
    estadoDoHistorico();
    DBGrid_Historico->setFocus();
    // recNo counts from 1 and model rows from 0, so record 5 is row 4.
    const QModelIndex i = DBGrid_Historico->model()->index(ClientDataSet_Historico->recNo() - 1, 0);
    DBGrid_Historico->setCurrentIndex(i);
    DBGrid_Historico->edit(i);
}

// Sends the pending history change through the invoice data set. On either kind of failure the
// change is cancelled, so that it does not stay in the log and go out again with the next send.
void TForm_ManutencoaDeFatura::aplicaHistorico()
{
    try {
        if (ClientDataSet_Fatura->applyUpdates(0) > 0) {
            ClientDataSet_Fatura->cancelUpdates();
            return;
        }
    } catch (const data::RemoteError &e) {
        ClientDataSet_Fatura->cancelUpdates();
        ui::showMessage(e.message());
        return;
    }
    // the lines as the server numbered them
    recarrega();
}

void TForm_ManutencoaDeFatura::SalvarObs()
{
    if (!ClientDataSet_Historico->isEditing())
        return;
    // A line left blank, or with spaces only, is dropped without calling the server.
    if (ClientDataSet_Historico->fieldByName(QStringLiteral("Observacao"))->asString().trimmed().isEmpty()) {
        ClientDataSet_Historico->cancel();
        estadoDoHistorico();
        return;
    }
    ClientDataSet_Historico->post();
    aplicaHistorico();
}

// The button's enabled state is the rule for deleting, so the click and the Delete key obey the
// same conditions. The removal is sent at once and never waits for Salvar OBS.
void TForm_ManutencoaDeFatura::ApagarObs()
{
    if (!Button_ApagarObs->isEnabled())
        return;
    if (!ui::askYesNo(u8m("Confirma a Exclusão desta linha de Observação?")))
        return;
    ClientDataSet_Historico->remove();
    aplicaHistorico();
}

// Returns a default result when the interest screen is not open. Otherwise it joins the date and
// expenses typed there with the current instalment's figures; a missing due date goes in as an
// invalid QDateTime.
juros::CalculoDosJuros TForm_ManutencoaDeFatura::PreencheCalculoDeJuros()
{
    QWidget *tela = telaDeJurosAberta(this);
    if (!tela)
        return {};
    juros::DadosDosJuros d;
    const data::Field *venc = ClientDataSet_Duplicata->active() ? ClientDataSet_Duplicata->findField(QStringLiteral("Vencimento")) : nullptr;
    d.vencimento = venc ? data::toWall(venc->asDateTime()) : QDateTime();
    d.ate = data::wallDateTime(tela->property("DataDoCalculo").toDate());
    d.despesas = tela->property("Despesas").toDouble();
    d.jurosAoDia = valorDaDuplicata("ValorJurosAoDia");
    d.multa = valorDaDuplicata("ValorDaMulta");
    d.taxaBancaria = valorDaDuplicata("ValorTaxaBancaria");
    d.saldo = valorDaDuplicata("Saldo");
    const juros::CalculoDosJuros c = juros::preencheCalculoDeJuros(d);
    // Date and expenses are written back from the result, so the screen shows the values the
    // figures were calculated with.
    tela->setProperty("DataDoCalculo", c.ate.date());
    tela->setProperty("Despesas", c.despesas);
    tela->setProperty("DiasDeAtraso", text::formatFloat(u"0.####", c.dias));
    tela->setProperty("Juros", c.juros);
    tela->setProperty("JurosMaisDespesas", c.jurosMaisDespesas);
    tela->setProperty("ValorAPagar", c.valorAPagar);
    return c;
}

void TForm_ManutencoaDeFatura::CalcularJuros()
{
    selecionaAba(TabSheet_DadosFatura);
    if (daFatura("SituacaoDaFatura") != QLatin1String(situacao::Ativa)) {
        ui::showMessage(QStringLiteral("Esta Fatura não esta mais ATIVA..."));
        return;
    }
    QWidget *tela = telaDeJurosAberta(this);
    if (!tela) {
        QMdiArea *area = nullptr;
        for (QWidget *w = this; w && !area; w = w->parentWidget())
            if (auto *sub = qobject_cast<QMdiSubWindow *>(w))
                area = sub->mdiArea();
        // the interest screen registers itself by name once it is built
        tela = area ? ui::openScreen(area, QLatin1String(TelaDeCalculoDeJuros)) : ui::createScreen(QLatin1String(TelaDeCalculoDeJuros));
        // Null when the screen could not be created; there is then nothing to fill.
        if (!tela)
            return;
        tela->show();
    }
    // Restores a minimised window. The fill comes last because it looks the screen up again by
    // name and does nothing if it is not found.
    tela->showNormal();
    ui::bringToFront(tela);
    PreencheCalculoDeJuros();
}

void TForm_ManutencoaDeFatura::fechaTela()
{
    // The interest screen posts through this screen's broker, so it is closed first.
    if (QWidget *tela = telaDeJurosAberta(this))
        tela->close();
    close();
}

void TForm_ManutencoaDeFatura::keyPressEvent(QKeyEvent *e)
{
    // Delete acts on the history only while its tab is in front and the line may be deleted;
    // otherwise the key goes on to the base screen.
    if (e->key() == Qt::Key_Delete && Button_ApagarObs->isEnabled() && PageControl->currentWidget() == TabSheet_Conhecimentos) {
        ApagarObs();
        return;
    }
    ConsultaDeFaturaBase::keyPressEvent(e);
}

} // namespace cv::billing

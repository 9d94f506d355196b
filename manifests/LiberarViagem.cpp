/*
 * Finds one trip by branch and number and asks the server to open it for alteration. Entering the
 * trip edit clears the trip shown; leaving it runs the search in ViagemExit, which fills the
 * read-only edits and enables the Abrir button if the status allows it. Those read-only edits are
 * the screen's record of the trip found: Abrir takes status, branch and number from them, not from
 * the search edits. After a success they are emptied and a new search is needed.
 */
#include "manifests/LiberarViagem.h"

#include "manifests/ConsultasDaChegada.h"
#include "manifests/ControlesDaViagem.h"
#include "manifests/RegrasDaViagem.h"
#include "manifests/TelasDaChegada.h"
#include "platform/data/DataPacket.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::manifests {

TForm_LiberarViagem::TForm_LiberarViagem(remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_operacional(registers::conexao(operacional, registers::Servidor::Operacional))
{
    setObjectName(QStringLiteral("Form_LiberarViagem"));
    setWindowTitle(QString::fromUtf8("Abrir Viagem para Alteração"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    raiz->addLayout(barra);
    BitBtn_Abrir = botaoDaBarra(barra, "BitBtn_Abrir", QStringLiteral("Abrir"));
    BitBtn_Fechar = botaoDaBarra(barra, "BitBtn_Fechar", QStringLiteral("&Fechar"));
    barra->addStretch();
    // Disabled until a search finds a trip in the right status; ViagemExit is the one place that
    // enables it.
    BitBtn_Abrir->setEnabled(false);

    auto *pesquisa = new QFormLayout;
    raiz->addLayout(pesquisa);
    Edit_Filial = nomeado(new ui::MaskEdit(this), "Edit_Filial");
    Edit_Viagem = nomeado(new ui::MaskEdit(this), "Edit_Viagem");
    for (ui::MaskEdit *e : {Edit_Filial, Edit_Viagem})
        e->setUpperCase(true);
    Edit_Filial->setMaxLength(2);
    Edit_Filial->setMaximumWidth(50);
    Edit_Viagem->setMaxLength(8);
    Edit_Viagem->setMaximumWidth(110);
    Edit_Filial->setText(shell::Config().Filial);
    pesquisa->addRow(QStringLiteral("Filial"), Edit_Filial);
    pesquisa->addRow(QStringLiteral("Viagem"), Edit_Viagem);

    auto *achada = new QFormLayout;
    raiz->addLayout(achada);
    auto somenteLeitura = [this](const char *nome) {
        auto *e = nomeado(new QLineEdit(this), nome);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    Edit_FilialDaViagem = somenteLeitura("Edit_FilialDaViagem");
    Edit_NumeroDaViagem = somenteLeitura("Edit_NumeroDaViagem");
    Edit_Emissao = somenteLeitura("Edit_Emissao");
    Edit_Placa = somenteLeitura("Edit_Placa");
    Edit_Situacao = somenteLeitura("Edit_Situacao");
    achada->addRow(QStringLiteral("Filial"), Edit_FilialDaViagem);
    achada->addRow(QStringLiteral("Viagem"), Edit_NumeroDaViagem);
    achada->addRow(QString::fromUtf8("Emissão"), Edit_Emissao);
    achada->addRow(QStringLiteral("Placa do Veículo"), Edit_Placa);
    achada->addRow(QString::fromUtf8("Situação"), Edit_Situacao);
    raiz->addStretch();

    connect(BitBtn_Abrir, &QToolButton::clicked, this, &TForm_LiberarViagem::Abrir);
    connect(BitBtn_Fechar, &QToolButton::clicked, this, &QWidget::close);
    // The filter catches the focus coming in and the exit hook below the focus going out; together
    // they drive ViagemEnter and ViagemExit.
    Edit_Viagem->installEventFilter(this);
    ui::onFieldExit(Edit_Viagem, [this] { ViagemExit(); }, {BitBtn_Fechar});
    // Enter leaves the edit as Tab does
    connect(Edit_Viagem, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    teclasDaChegada(this);
    setMinimumWidth(380);
}

void TForm_LiberarViagem::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // the trip edit is where the screen is worked from
    QTimer::singleShot(0, Edit_Viagem, [e = Edit_Viagem] { e->setFocus(); });
}

bool TForm_LiberarViagem::eventFilter(QObject *watched, QEvent *event)
{
    // Observes without consuming: the event still goes on to the edit, which needs it to show its
    // cursor.
    if (watched == Edit_Viagem && event->type() == QEvent::FocusIn)
        ViagemEnter();
    return QWidget::eventFilter(watched, event);
}

// Empties the trip found but keeps the search edits as typed, so leaving the trip edit again
// repeats the same search.
void TForm_LiberarViagem::limpa()
{
    for (QLineEdit *e : {Edit_FilialDaViagem, Edit_NumeroDaViagem, Edit_Emissao, Edit_Placa, Edit_Situacao})
        e->clear();
}

void TForm_LiberarViagem::ViagemEnter() { limpa(); }

void TForm_LiberarViagem::ViagemExit()
{
    const QString digitado = Edit_Viagem->text().trimmed();
    if (digitado.isEmpty())
        return;
    // Switched off before the search, so that a failed query, an unknown number or another status
    // leaves it off.
    BitBtn_Abrir->setEnabled(false);
    try {
        // Written back to the edit, with increment 0 and width 8, because the query below takes
        // the number from there: what is shown is what is searched.
        Edit_Viagem->setText(shell::IncrementaComZeros(digitado, 0, 8));
    } catch (const shell::ErroDeConversao &) {
        // not a number: searched as typed
    }
    data::DataPacket viagem;
    try {
        viagem = registers::consulta(m_operacional, QString::fromUtf8(consulta::ViagemParaAbrir),
                                     {data::Param{QStringLiteral("P0"), Edit_Filial->text().trimmed()},
                                      data::Param{QStringLiteral("P1"), Edit_Viagem->text().trimmed()}});
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    if (viagem.rows.isEmpty()) {
        limpa();
        ui::showMessage(QString::fromUtf8("Viagem não Cadastrtada!"));
        Edit_Viagem->setFocus();
        return;
    }
    const data::Row &r = viagem.rows.first();
    // Columns are found by name, so their order in the query does not matter.
    auto valor = [&viagem, &r](const char *campo) { return r.value(viagem.indexOf(QLatin1String(campo))); };
    Edit_FilialDaViagem->setText(valor("Filial").toString().trimmed());
    Edit_NumeroDaViagem->setText(valor("NumeroDaViagem").toString().trimmed());
    Edit_Emissao->setText(valor("Emissao").toDateTime().toString(QStringLiteral("dd/MM/yyyy")));
    Edit_Placa->setText(valor("Placa").toString().trimmed());
    Edit_Situacao->setText(valor("Situacao").toString().trimmed());
    // The trimmed status shown is compared as text with the constant's exact wording; a status
    // spelt otherwise leaves the button off.
    BitBtn_Abrir->setEnabled(Edit_Situacao->text() == texto(SituacaoDaViagem::ViagemLiberada));
}

void TForm_LiberarViagem::Abrir()
{
    // Abrir is public and can be called without the button, so a received trip is also refused
    // here, with its reason.
    if (Edit_Situacao->text() == texto(SituacaoDaViagem::ViagemRecebida)) {
        ui::showMessage(QString::fromUtf8("Não é mais possível Abrir esta Viagem para Alteração...\rA Viagem já foi Recebida no Destino."));
        return;
    }
    if (!ui::askYesNo(QString::fromUtf8("Confirma Liberação desta Viagem"))) {
        // The focus coming back clears the trip through ViagemEnter; limpa is called as well
        // because an edit that already has the focus gets no new FocusIn.
        Edit_Viagem->setFocus();
        limpa();
        return;
    }
    bool aberta = false;
    try {
        aberta = m_operacional->appServer()
                     .call(QStringLiteral("LiberaViagemAlteracao"), {Edit_FilialDaViagem->text(), Edit_NumeroDaViagem->text()})
                     .toBool();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    // A false result brings no message: the screen just goes back to the trip edit, emptied as
    // after a declined confirmation.
    if (!aberta) {
        Edit_Viagem->setFocus();
        limpa();
        return;
    }
    ui::showMessage(QString::fromUtf8("Viagem Liberada com Sucesso...!"));
    limpa();
    // limpa does not touch the button, so it is switched off here; the next trip has to be
    // searched before it can be opened.
    BitBtn_Abrir->setEnabled(false);
}

void registraTelaDeLiberarViagem()
{
    ui::registerScreen(QStringLiteral("TForm_LiberarViagem"), [] { return new TForm_LiberarViagem; });
}

} // namespace cv::manifests

/*
 * Builds the stock adjustment screen and carries one adjustment from typing to the server. Leaving
 * the product field reads its description and balance through the commercial broker; leaving the
 * observation field or pressing the button starts the confirmation, which validates, asks and
 * calls the logistics broker. The two brokers are not interchangeable: reads go through one and
 * the recording call through the other. After a success the fields return to their starting state,
 * while a refusal keeps what was typed and reads the balance again.
 */
#include "sales/campaigns/AcertoSaldo.h"

#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "sales/campaigns/Consultas.h"
#include "sales/campaigns/MaterialDigitado.h"
#include "sales/campaigns/Textos.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::sales {

using data::Param;
namespace sql = consultas;

TForm_AcertoSaldo::TForm_AcertoSaldo(remote::ConnectionBroker *logistica, remote::ConnectionBroker *comercial, QWidget *parent)
    : QWidget(parent), m_logistica(shell::brokerDaTela(logistica, u8("Logistica"))), m_comercial(shell::brokerDaTela(comercial, u8("Comercial")))
{
    setObjectName(u8("Form_AcertoSaldo"));
    setWindowTitle(u8("Acerto de Estoque"));
    // Closing the window deletes it, so an instance has to live on the heap and a pointer kept by
    // the opener dangles after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *v = new QVBoxLayout(this);
    auto *barra = new QToolBar(this);
    ToolButton_ConfirmarEntrada = new QToolButton(barra);
    ToolButton_ConfirmarEntrada->setObjectName(u8("ToolButton_ConfirmarEntrada"));
    ToolButton_ConfirmarEntrada->setText(u8("Confirmar Entrada"));
    barra->addWidget(ToolButton_ConfirmarEntrada);
    auto *ajuda = new QToolButton(barra);
    ajuda->setObjectName(u8("ToolButton_Ajuda"));
    ajuda->setText(u8("Ajuda"));
    ajuda->setEnabled(false);
    barra->addWidget(ajuda);
    auto *fechar = new QToolButton(barra);
    fechar->setObjectName(u8("ToolButton_Fechar"));
    fechar->setText(u8("Fechar"));
    barra->addWidget(fechar);
    v->addWidget(barra);

    auto *form = new QFormLayout;
    const auto edit = [this](const char *nome, bool soLeitura) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nome));
        e->setReadOnly(soLeitura);
        return e;
    };
    Edit_Produto = edit("Edit_Produto", false);
    Edit_Descricao = edit("Edit_Descricao", true);
    Edit_SaldoAtual = edit("Edit_SaldoAtual", true);
    ComboBox_TipoDeLancamento = new QComboBox(this);
    ComboBox_TipoDeLancamento->setObjectName(u8("ComboBox_TipoDeLancamento"));
    // Confirmar sends the selected text itself to the server, so changing these captions also
    // changes the argument of the call.
    ComboBox_TipoDeLancamento->addItems({u8("ENTRADA"), u8("SAÍDA")});
    // No type is preselected; Confirmar recognises the missing choice by this negative index and
    // makes the user pick one.
    ComboBox_TipoDeLancamento->setCurrentIndex(-1);
    Edit_Acerto = edit("Edit_Acerto", false);
    Edit_Acerto->setText(u8("0"));
    Edit_Observacao = edit("Edit_Observacao", false);
    Edit_Observacao->setMaxLength(100);
    // textEdited is emitted for user edits and not for setText, so writing the capitals back does
    // not call this handler again. setText moves the cursor to the end; without restoring the
    // position, a letter typed in the middle would throw the cursor out of place.
    connect(Edit_Observacao, &QLineEdit::textEdited, Edit_Observacao, [e = Edit_Observacao](const QString &t) {
        const int pos = e->cursorPosition();
        e->setText(t.toUpper());
        e->setCursorPosition(pos);
    });
    form->addRow(u8("Produto"), Edit_Produto);
    form->addRow(u8("Descrição"), Edit_Descricao);
    form->addRow(u8("Saldo Atual"), Edit_SaldoAtual);
    form->addRow(u8("Tipo de Lançamento"), ComboBox_TipoDeLancamento);
    form->addRow(u8("Acerto"), Edit_Acerto);
    form->addRow(u8("Observação"), Edit_Observacao);
    v->addLayout(form);
    v->addStretch(1);

    connect(Edit_Produto, &QLineEdit::editingFinished, this, [this] { ProdutoSaiu(); });
    // Leaving the observation goes straight on to the confirmation. If the focus went to the
    // confirm button, its own click does that, and starting here too would ask twice.
    connect(Edit_Observacao, &QLineEdit::editingFinished, this, [this] {
        if (!ToolButton_ConfirmarEntrada->hasFocus())
            Confirmar();
    });
    connect(ToolButton_ConfirmarEntrada, &QToolButton::clicked, this, [this] { Confirmar(); });
    connect(fechar, &QToolButton::clicked, this, &QWidget::close);
    setMinimumWidth(560);   // the description is read whole
}

// Refreshes the two read-only fields and leaves them as they are when no row comes back. A
// RemoteError goes through to the caller, which has to catch it.
void TForm_AcertoSaldo::leSaldo(const QString &codigo)
{
    const data::DataPacket p = registers::consulta(m_comercial, QLatin1String(sql::ProdutoDoAcerto),
                                                   {Param{u8("Filial"), shell::Config().Filial.trimmed()}, Param{u8("CodigoDoProduto"), codigo}});
    if (p.rows.isEmpty())
        return;
    Edit_Descricao->setText(p.rows.first().value(0).toString().trimmed());
    Edit_SaldoAtual->setText(text::formatFloat(u"0.000", p.rows.first().value(2).toDouble()));
}

// Without a material the description and balance are emptied, so those of the previous product do
// not stay beside a new code. With one, the focus skips the read-only fields and lands on the
// type.
bool TForm_AcertoSaldo::ProdutoSaiu()
{
    const std::optional<data::Row> r = materialDigitado(Edit_Produto, m_comercial, sql::ProdutoDoAcerto);
    if (!r) {
        Edit_Descricao->clear();
        Edit_SaldoAtual->clear();
        return false;
    }
    Edit_Descricao->setText(r->value(0).toString().trimmed());
    Edit_SaldoAtual->setText(text::formatFloat(u"0.000", r->value(2).toDouble()));
    ComboBox_TipoDeLancamento->setFocus();
    return true;
}

bool TForm_AcertoSaldo::Confirmar()
{
    if (ComboBox_TipoDeLancamento->currentIndex() < 0) {
        ui::showMessage(u8("Você precisa escolher se este movimento é de entrada ou saida!"));
        ComboBox_TipoDeLancamento->setFocus();
        return false;
    }
    QString digitado = Edit_Acerto->text().trimmed();
    // Dots are dropped as thousands separators before the comma becomes the decimal point:
    // "1.234,5" turns into "1234,5" and then 1234.5. In the reverse order the new decimal point
    // would be removed as well.
    digitado.remove(u'.');
    digitado.replace(u',', u'.');
    bool numero = false;
    const double quantidade = digitado.toDouble(&numero);
    if (!numero || !(quantidade > 0)) {
        ui::showMessage(u8("Você precisa digitar uma valor válido para o campo Acerto!"));
        Edit_Acerto->setFocus();
        return false;
    }
    if (Edit_Observacao->text().trimmed().isEmpty()) {
        ui::showMessage(u8("Você precisa digitar Observação referente a este acesro!"));
        Edit_Observacao->setFocus();
        return false;
    }
    if (!ui::askYesNo(u8("Confirma a Entrada deste Acerto de Saldo?")))
        return false;
    const QString codigo = Edit_Produto->text().trimmed();
    // Passed by reference in the call below; it brings back the server's reason when the call
    // returns false.
    QString motivo;
    bool ok = false;
    try {
        ok = m_logistica->appServer()
                 .call(QLatin1String(sql::MetodoAcertoDeSaldo),
                       {remote::Arg(shell::Config().Login.trimmed()), remote::Arg(shell::Config().Filial.trimmed()), remote::Arg(codigo),
                        remote::Arg(ComboBox_TipoDeLancamento->currentText().trimmed()), remote::Arg(Edit_Observacao->text().trimmed()),
                        remote::Arg(quantidade), remote::Arg::ref(motivo)})
                 .toBool();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    if (!ok) {
        // the balance may have moved meanwhile: the one shown is read again, with the reason
        try {
            // Done before the reason is shown, so the fresh balance is already on screen behind
            // the message. A failure of this read is swallowed, because the refusal is what the
            // user has to see.
            leSaldo(codigo);
        } catch (const data::RemoteError &) {
        }
        if (!motivo.trimmed().isEmpty())
            ui::showMessage(motivo);
        return false;
    }
    ui::showMessage(u8("Acerto Confirmado com Sucesso!"));
    for (QLineEdit *e : {Edit_Produto, Edit_Descricao, Edit_SaldoAtual, Edit_Observacao})
        e->clear();
    // The type and the quantity go back to the constructor's values rather than to blank, so the
    // next adjustment again needs a deliberate choice and a typed amount.
    ComboBox_TipoDeLancamento->setCurrentIndex(-1);
    Edit_Acerto->setText(u8("0"));
    Edit_Produto->setFocus();
    return true;
}

} // namespace cv::sales

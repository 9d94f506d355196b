/*
 * Turns an access key, typed or scanned, into a filled invoice entry, using the XML already held
 * in the received store. The window checks the key's length and check digit, fetches the XML
 * through the entry's own connection, parses it and hands the result to the entry form; a failure
 * at any step ends the attempt with a text for the user and keeps the key in the box. The last
 * function connects all this to the entry screen through two callbacks and has to run before that
 * screen can open the window.
 */
#include "nfe/ChaveDeAcessoNFe.h"

#include "invoices/NotaFiscalCadastro.h"
#include "invoices/RegrasDaNota.h"
#include "nfe/Consultas.h"
#include "nfe/ImportacaoDeNFe.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"
#include "platform/ui/KeyInput.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace cv::nfe {

// No value means that the key has no row, or that the answer lacks the Xml column. A row whose Xml
// is null still counts as found and gives an empty string. Errors of the remote call are left to
// the caller.
std::optional<QString> xmlDaNFeRecebida(data::ProviderConnection *operacional, const QString &chave)
{
    const data::DataPacket p =
        registers::consulta(operacional, QLatin1String(consulta::NFeDaChave), {data::Param{QStringLiteral("Chave"), chave}});
    const int xml = p.indexOf(QStringLiteral("Xml"));
    if (p.rows.isEmpty() || xml < 0)
        return std::nullopt;
    return p.rows.first().value(xml).toString();
}

// Returns the 44 digits, or an empty string when the key is refused. Everything that is not a
// digit is dropped first, so the mask's separators do no harm. When porque is given it is written
// in both cases: the reason on refusal, empty on success.
QString chaveDigitada(const QString &texto, QString *porque)
{
    const QString digitos = QString(texto).remove(QRegularExpression(QStringLiteral("\\D")));
    // No value here means that the text could not be split as a key, reported as a wrong length;
    // the check digit is tested only after that.
    const std::optional<invoices::ChaveDeAcessoNFe> k = invoices::leChaveDeAcesso(digitos);
    QString motivo;
    if (!k)
        motivo = QStringLiteral("A chave de acesso da NF-e tem 44 dígitos.");
    else if (!k->digitoConfere())
        motivo = QStringLiteral("Chave de acesso inválida: o dígito verificador não confere.");
    if (porque)
        *porque = motivo;
    return motivo.isEmpty() ? digitos : QString();
}

// With Qt::Window the form is a window of its own although it has a parent, which still owns it
// and deletes it. The widgets and layouts made here belong to the form in the same way.
TForm_ChaveDeAcessoNFe::TForm_ChaveDeAcessoNFe(invoices::TForm_NotaFiscalCadastro *entrada, QWidget *parent)
    : QWidget(parent, Qt::Window), m_entrada(entrada)
{
    setObjectName(QStringLiteral("Form_ChaveDeAcessoNFe"));
    setWindowTitle(QStringLiteral("Chave de Acesso da NF-e"));
    auto *raiz = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Chave de Acesso:"), this), 0, 0);
    MaskEdit_Chave = new ui::MaskEdit(this);
    MaskEdit_Chave->setObjectName(QStringLiteral("MaskEdit_Chave"));
    MaskEdit_Chave->setEditMask(QLatin1String(kMascaraDaChave));
    MaskEdit_Chave->setMinimumWidth(420);
    MaskEdit_Chave->setToolTip(QStringLiteral("Digite a chave ou leia o código de barras do DANFE"));
    g->addWidget(MaskEdit_Chave, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Imagem Captcha:"), this), 1, 0);
    Edit_Captcha = new QLineEdit(this);
    Edit_Captcha->setObjectName(QStringLiteral("Edit_Captcha"));
    Edit_Captcha->setEnabled(false);
    Edit_Captcha->setToolTip(QStringLiteral("Sem uso: a NF-e não é baixada do portal nacional, é lida dos XML recebidos "
                                            "(Importação de NF-e (XML))."));
    g->addWidget(Edit_Captcha, 1, 1);
    raiz->addLayout(g);
    Label_Situacao = new QLabel(this);
    Label_Situacao->setObjectName(QStringLiteral("Label_Situacao"));
    Label_Situacao->setWordWrap(true);
    raiz->addWidget(Label_Situacao);
    auto *barra = new QHBoxLayout;
    barra->addStretch(1);
    BitBtn_Confirmar = new QPushButton(QStringLiteral("&Confirmar"), this);
    BitBtn_Confirmar->setObjectName(QStringLiteral("BitBtn_Confirmar"));
    BitBtn_Fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    BitBtn_Fechar->setObjectName(QStringLiteral("BitBtn_Fechar"));
    barra->addWidget(BitBtn_Confirmar);
    barra->addWidget(BitBtn_Fechar);
    raiz->addLayout(barra);
    // Qt sends editingFinished when the box loses the focus and also on Enter, so the check runs
    // in both cases.
    connect(MaskEdit_Chave, &QLineEdit::editingFinished, this, [this] { MaskEdit_ChaveExit(); });
    // A scanner ends the key with Enter: the key is looked up at once, even when the mask is not
    // full (the reason is said), and the box keeps the focus for the next key.
    ui::keepOwnEnter(MaskEdit_Chave);
    ui::searchOnEnter(MaskEdit_Chave, BitBtn_Confirmar);
    connect(BitBtn_Confirmar, &QPushButton::clicked, this, [this] { BitBtn_ConfirmarClick(); });
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);
}

// True for a complete, valid key. An empty box returns false without a message, so the user can
// leave it or close the window undisturbed.
bool TForm_ChaveDeAcessoNFe::MaskEdit_ChaveExit()
{
    // An untouched mask may still hold its separators, so emptiness is judged on the digits alone.
    const QString digitos = QString(MaskEdit_Chave->value()).remove(QRegularExpression(QStringLiteral("\\D")));
    if (digitos.isEmpty())
        return false;
    QString porque;
    if (chaveDigitada(digitos, &porque).isEmpty()) {
        Label_Situacao->setText(porque);
        ui::showMessage(porque);
        // Puts the user back in the box to correct the key.
        MaskEdit_Chave->setFocus();
        return false;
    }
    Label_Situacao->clear();
    return true;
}

// Returns true only when the entry was filled. The key is checked again here because the button
// can be reached without a successful check on leaving the box.
bool TForm_ChaveDeAcessoNFe::BitBtn_ConfirmarClick()
{
    QString porque;
    const QString chave = chaveDigitada(MaskEdit_Chave->value(), &porque);
    if (chave.isEmpty()) {
        Label_Situacao->setText(porque);
        ui::showMessage(porque);
        return false;
    }
    if (!m_entrada)
        return false;
    std::optional<QString> xml;
    // Only the query is guarded. A remote error is shown and ends the attempt, so that it is not
    // mistaken for a key that was not found.
    try {
        xml = xmlDaNFeRecebida(m_entrada->ClientDataSet_Geral->remoteServer(), chave);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    if (!xml) {
        Label_Situacao->setText(QString::fromUtf8(kNFeNaoEncontrada));
        ui::showMessage(QString::fromUtf8(kNFeNaoEncontrada));
        return false;
    }
    const NFeRecebida n = leNFeRecebida(*xml);
    // An empty text means the entry took the whole invoice; otherwise it says what stopped it and
    // is shown with the invoice number.
    const QString passo = preencheEntradaDaNFe(*m_entrada, n);
    if (!passo.isEmpty()) {
        Label_Situacao->setText(QStringLiteral("NF-e %1: %2").arg(n.numero, passo));
        return false;
    }
    Label_Situacao->setText(QStringLiteral("NF-e %1 lançada no conhecimento.").arg(n.numero));
    // Cleared on success alone, ready for the next key; after a failure the key stays for another
    // try.
    MaskEdit_Chave->setValue(QString());
    return true;
}

void instalaChaveDeAcessoNaEntrada()
{
    // the entry's reader is usable where the received store answers
    invoices::setBibliotecaNFeDisponivel([] {
        try {
            // The rows are ignored: what counts is whether the query runs. Any standard exception,
            // from the connection or from the server, is read as "not available" and does not
            // reach the entry screen.
            registers::consulta(shell::dmConexao().ConnectionBroker_Operacional, QLatin1String(consulta::ArmazemDisponivel));
            return true;
        } catch (const std::exception &) {
            return false;
        }
    });
    invoices::setAberturaDaChaveDeAcessoNFe([](invoices::TForm_NotaFiscalCadastro &entrada) {
        // Looks among the entry's direct children, so that each entry has a single key window and
        // a second request brings back the open one.
        auto *janela = entrada.findChild<TForm_ChaveDeAcessoNFe *>(QStringLiteral("Form_ChaveDeAcessoNFe"), Qt::FindDirectChildrenOnly);
        if (!janela) {
            // The entry is passed twice: as the form to be filled and as the Qt parent, so the
            // window cannot outlive the entry it writes to.
            janela = new TForm_ChaveDeAcessoNFe(&entrada, &entrada);
            // Closing destroys the window, so the next request builds a new one with an empty key.
            janela->setAttribute(Qt::WA_DeleteOnClose);
        }
        // Copied at every request, also for a reused window, as the box may have changed since the
        // last one.
        janela->LeituraAutomatica = entrada.CheckBox_LeituraAutomatica->isChecked();
        // Also restores a minimised window; raising and activating it then bring it to the front,
        // and the focus in the key box lets a scanner write at once.
        janela->showNormal();
        janela->raise();
        janela->activateWindow();
        janela->MaskEdit_Chave->setFocus();
    });
}

}  // namespace cv::nfe

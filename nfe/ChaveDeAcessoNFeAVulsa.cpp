/*
 * Finds one received NF-e by its key and shows its summary as rich text, with the DANFE preview a
 * button away. Consultar does the work in order: it checks the key, fetches the XML, parses it and
 * writes the summary. The found XML stays in m_xml, which Danfe later draws from, so a preview
 * needs a successful lookup first. The preview button is enabled and disabled in step with that
 * field.
 */
#include "nfe/ChaveDeAcessoNFeAVulsa.h"

#include "fiscaldocs/nfe/base/ExcecoesNFe.h"
#include "fiscaldocs/nfe/danfe/DanfeNFe.h"
#include "nfe/ChaveDeAcessoNFe.h"
#include "nfe/NFeRecebida.h"
#include "platform/data/Provider.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/KeyInput.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Conexao.h"
#include "shell/Validacao.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::nfe {

namespace {

// Gives two lines of HTML: document and name, then the indented city and state, such as "Santos /
// SP". Name and place are escaped because they come from the XML and the label renders markup; a
// "<" or "&" in a company name would otherwise be read as HTML.
QString parte(const ParteDaNFe &p)
{
    return shell::FormataDocumento(p.cnpj) + QStringLiteral(" - ") + p.nome.toHtmlEscaped() + QStringLiteral("<br>&nbsp;&nbsp;")
           + (p.municipio + QStringLiteral(" / ") + p.uf).toHtmlEscaped();
}

}  // namespace

// A null broker is replaced by the session's operational one, which is how the registered screen
// is built.
TForm_ChaveDeAcessoNFeAVulsa::TForm_ChaveDeAcessoNFeAVulsa(remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_operacional(operacional ? operacional : shell::dmConexao().ConnectionBroker_Operacional)
{
    setObjectName(QStringLiteral("Form_ChaveDeAcessoNFeAVulsa"));
    setWindowTitle(QStringLiteral("Chave de Acesso da NF-e"));
    // The window deletes itself when closed, so it must be created with new, and a pointer to it
    // is not valid after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *raiz = new QVBoxLayout(this);
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Chave de Acesso:"), this));
    RzEdit_Chave = new ui::MaskEdit(this);
    RzEdit_Chave->setObjectName(QStringLiteral("RzEdit_Chave"));
    // Eleven groups of four places make 11 x 4 = 44, the length of a key; chaveDigitada takes the
    // text with the mask's dots still in it.
    RzEdit_Chave->setEditMask(QLatin1String(kMascaraDaChave));
    RzEdit_Chave->setMinimumWidth(420);
    linha->addWidget(RzEdit_Chave, 1);
    BitBtn_Consultar = new QPushButton(QStringLiteral("Consultar"), this);
    BitBtn_Consultar->setObjectName(QStringLiteral("BitBtn_Consultar"));
    linha->addWidget(BitBtn_Consultar);
    raiz->addLayout(linha);
    Label_Resumo = new QLabel(this);
    Label_Resumo->setObjectName(QStringLiteral("Label_Resumo"));
    // With the format fixed to rich text, whatever is put in this label has to be HTML, which is
    // why even the plain "not found" text is escaped.
    Label_Resumo->setTextFormat(Qt::RichText);
    Label_Resumo->setWordWrap(true);
    Label_Resumo->setMinimumHeight(180);
    Label_Resumo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    raiz->addWidget(Label_Resumo, 1);
    auto *barra = new QHBoxLayout;
    barra->addStretch(1);
    BitBtn_Danfe = new QPushButton(QStringLiteral("DANFE"), this);
    BitBtn_Danfe->setObjectName(QStringLiteral("BitBtn_Danfe"));
    BitBtn_Danfe->setEnabled(false);
    BitBtn_Fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    BitBtn_Fechar->setObjectName(QStringLiteral("BitBtn_Fechar"));
    barra->addWidget(BitBtn_Danfe);
    barra->addWidget(BitBtn_Fechar);
    raiz->addLayout(barra);
    resize(640, 330);
    // the key read by a scanner ends with Enter, which looks it up
    ui::keepOwnEnter(RzEdit_Chave);
    ui::searchOnEnter(RzEdit_Chave, BitBtn_Consultar);
    connect(BitBtn_Consultar, &QPushButton::clicked, this, &TForm_ChaveDeAcessoNFeAVulsa::Consultar);
    connect(BitBtn_Danfe, &QPushButton::clicked, this, &TForm_ChaveDeAcessoNFeAVulsa::Danfe);
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);
}

bool TForm_ChaveDeAcessoNFeAVulsa::Consultar()
{
    // The earlier result goes before anything can fail, so a refused or missing key never leaves
    // the previous NF-e ready to preview.
    m_xml.clear();
    BitBtn_Danfe->setEnabled(false);
    Label_Resumo->clear();
    QString porque;
    const QString chave = chaveDigitada(RzEdit_Chave->value(), &porque);
    if (chave.isEmpty()) {
        ui::showMessage(porque);
        return false;
    }
    std::optional<QString> xml;
    try {
        xml = xmlDaNFeRecebida(m_operacional, chave);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    // An empty optional means the store answered and does not keep the key; a failed call arrives
    // as RemoteError instead. Both leave m_xml empty and the preview disabled.
    if (!xml) {
        Label_Resumo->setText(QString::fromUtf8(kNFeNaoEncontrada).toHtmlEscaped());
        ui::showMessage(QString::fromUtf8(kNFeNaoEncontrada));
        return false;
    }
    // The whole XML is kept, not just the parsed fields, because VisualizarDanfe works from the
    // document itself.
    m_xml = *xml;
    const NFeRecebida n = leNFeRecebida(m_xml);
    QString r = QStringLiteral("<b>NF-e %1</b> série %2, emitida em %3<br>").arg(n.numero, n.serie,
                                                                              n.emissao.toString(QStringLiteral("dd/MM/yyyy")));
    r += QStringLiteral("<b>Emitente:</b> ") + parte(n.emitente) + QStringLiteral("<br>");
    r += QStringLiteral("<b>Destinatário:</b> ") + parte(n.destinatario) + QStringLiteral("<br>");
    r += QStringLiteral("<b>Valor:</b> R$ %1 &nbsp; <b>Peso:</b> %2 kg &nbsp; <b>Volumes:</b> %3<br>")
             .arg(text::formatFloat(u"###,##0.00", n.valorTotal), text::formatFloat(u"###,##0.000", n.peso),
                  text::formatFloat(u"0", n.volumes));
    r += QStringLiteral("<b>Frete:</b> %1<br>").arg(n.modFrete == QLatin1String("1") ? QStringLiteral("por conta do destinatário (FOB)")
                                                                                      : QStringLiteral("por conta do emitente (CIF)"));
    r += QStringLiteral("<b>Produtos:</b> ") + n.produtos.toHtmlEscaped() + QStringLiteral("<br>");
    r += n.protocolo.isEmpty() ? QStringLiteral("<b>Protocolo:</b> o XML recebido não traz o protocolo de autorização<br>")
                               : QStringLiteral("<b>Protocolo de autorização:</b> ") + n.protocolo + QStringLiteral("<br>");
    if (n.ambiente == QLatin1String("2"))
        r += QStringLiteral("<i>Emitida em homologação: sem valor fiscal</i>");
    Label_Resumo->setText(r);
    BitBtn_Danfe->setEnabled(true);
    return true;
}

// The empty check covers direct calls, since the method is public and the disabled button guards
// only clicks. EfdException has its own handler to use its message(); other standard exceptions
// are shown through what(), read as UTF-8.
void TForm_ChaveDeAcessoNFeAVulsa::Danfe()
{
    if (m_xml.isEmpty())
        return;
    try {
        fiscal::nfe::VisualizarDanfe(m_xml, QString(), this);
    } catch (const fiscal::nfe::EfdException &e) {
        ui::showMessage(e.message());
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

// The factory passes no arguments and makes a new window at each call, so the screen opens on the
// session's broker and without a parent.
void registraTelaDaChaveAVulsa()
{
    ui::registerScreen(QStringLiteral("TForm_ChaveDeAcessoNFeAVulsa"), [] { return new TForm_ChaveDeAcessoNFeAVulsa; });
}

}  // namespace cv::nfe

/*
 * Reads and checks NF-e files, then makes a bill from each accepted one by driving the invoice
 * entry form as a clerk would. importa first looks for bills that already carry the key, then has
 * the server store the XML, and after that fills, prices and confirms a new bill on a form that is
 * never displayed. The form is created at the first import and reused, with Entrada::atual telling
 * its client callback which NF-e is being typed. While a bill is being made, a temporary message
 * sink answers the form's questions and collects its messages. A step that fails cancels the bill
 * and leaves the reason in the file's result.
 */
#include "nfe/ImportacaoDeNFe.h"

#include "invoices/NotaFiscalCadastro.h"
#include "nfe/Consultas.h"
#include "nfe/server/ServidorNFe.h"
#include "pickups/ClienteColeta.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"
#include "shell/Validacao.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QToolButton>

#include <memory>

namespace cv::nfe {

namespace {

// The entry's questions as a clerk importing NF-e answers them: a party the NF-e names is
// registered; any other question is left (No). Every message is kept: it is the file's reason
// when the bill is not made.
class MensagensDaImportacao : public ui::MessageSink {
public:
    // The current sink is remembered before this one takes its place, and the destructor puts it
    // back on each way out of importa. Such objects must therefore end in the reverse order of
    // their creation.
    MensagensDaImportacao() : m_anterior(&ui::messageSink()) { ui::setMessageSink(this); }
    ~MensagensDaImportacao() override { ui::setMessageSink(m_anterior); }
    ui::MessageResult show(const ui::Message &m) override
    {
        // Questions are recognised by their buttons and answered without being added to textos.
        // The Yes depends on the wording "Incluir agora", so changing that text in the form
        // changes the answer.
        if (m.buttons == ui::MessageButtons::YesNo || m.buttons == ui::MessageButtons::YesNoCancel)
            return m.text.contains(QStringLiteral("Incluir agora")) ? ui::MessageResult::Yes : ui::MessageResult::No;
        textos << m.text.trimmed();
        return ui::MessageResult::Ok;
    }
    QStringList textos;

private:
    ui::MessageSink *m_anterior;
};

// Imitates typing. In Qt, setText does not emit textEdited, so the signal is raised by hand for
// whatever listens to typing, and commit follows once the text is in place.
void digita(ui::DBEdit *e, const QString &valor)
{
    e->setFocus();
    e->setText(valor);
    emit e->textEdited(valor);
    e->commit();
}

// A field the dataset does not have reads as empty, just like a blank one.
QString campo(data::ClientDataSet *ds, const char *nome)
{
    const data::Field *f = ds->findField(QLatin1String(nome));
    return f ? f->asString().trimmed() : QString();
}

// An empty value is skipped, so what the record already holds is not wiped by data the NF-e lacks.
// An unknown field is skipped as well.
void poe(data::ClientDataSet *ds, const char *nome, const QString &valor)
{
    if (data::Field *f = ds->findField(QLatin1String(nome)); f && !valor.isEmpty())
        f->setValue(valor);
}

}  // namespace

QString pastaDosXmlRecebidos() { return os::installSubFolder(QStringLiteral("XML Recebidos")); }

// Takes the files of this folder alone, not of its subfolders, sorted by name and with their
// paths. A folder that does not exist gives an empty list.
QStringList arquivosXmlDaPasta(const QString &pasta)
{
    QStringList out;
    const QDir d(pasta);
    for (const QString &nome : d.entryList({QStringLiteral("*.xml"), QStringLiteral("*.XML")}, QDir::Files, QDir::Name))
        out << d.filePath(nome);
    out.removeDuplicates();
    return out;
}

// Always returns an entry, so that a refused file still appears in the list with its reason.
ArquivoDeNFe leArquivoDeNFe(const QString &arquivo, const QString &tpAmbDaFilial)
{
    ArquivoDeNFe a;
    a.arquivo = arquivo;
    QFile f(arquivo);
    // The size is tested before opening, so an oversized file is not loaded into memory. A missing
    // file has size 0, passes this test and is reported by the failed open.
    if (f.size() > kTamanhoMaximoDaNFe) {
        a.conferencia.recusa = QStringLiteral("o XML tem mais de 2 MB");
    } else if (!f.open(QIODevice::ReadOnly)) {
        a.conferencia.recusa = QStringLiteral("o arquivo não pôde ser lido (%1)").arg(f.errorString());
    } else {
        // The text is kept along with its check because importa sends it to the server later.
        a.xml = QString::fromUtf8(f.readAll());
        a.conferencia = confereNFeRecebida(a.xml, tpAmbDaFilial);
    }
    a.resultado = a.conferencia.aceita() ? QStringLiteral("NF-e válida") : QStringLiteral("Recusada: ") + a.conferencia.recusa;
    return a;
}

// Returns empty on success and otherwise the reason. It does not undo what it typed; the caller
// cancels the bill. The order follows the form: parties first, then the places of pickup and
// delivery, then the invoice lines.
QString preencheEntradaDaNFe(invoices::TForm_NotaFiscalCadastro &nota, const NFeRecebida &n)
{
    data::ClientDataSet *c = nota.ClientDataSet_Conhecimento;
    data::ClientDataSet *nf = nota.ClientDataSet_CnhNotaFiscal;
    if (!c->isEditing())
        return QStringLiteral("o lançamento não está num novo conhecimento");
    nota.MaskEdit_Remetente->setValue(shell::FormataDocumento(n.emitente.cnpj));
    nota.MaskEdit_RemetenteExit();
    // The CNPJ in the dataset, not the one in the edit, shows whether the party was taken.
    // Punctuation is removed first because the NF-e holds bare digits.
    if (shell::DesformataDocumento(campo(c, "CnpjRemetente")) != n.emitente.cnpj)
        return QStringLiteral("o remetente %1 não foi aceito").arg(shell::FormataDocumento(n.emitente.cnpj));
    nota.MaskEdit_Destinatario->setValue(shell::FormataDocumento(n.destinatario.cnpj));
    nota.MaskEdit_DestinatarioExit();
    if (shell::DesformataDocumento(campo(c, "CnpjDestinatario")) != n.destinatario.cnpj)
        return QStringLiteral("o destinatário %1 não foi aceito").arg(shell::FormataDocumento(n.destinatario.cnpj));
    nota.GeraLocalDeColeta();
    nota.GeraLocalDeEntrega();
    if (!n.produtos.isEmpty())
        digita(nota.DBEdit_Natureza, n.produtos);
    // Opens a new invoice line when none is being edited, so that the typing below has a record to
    // go to.
    if (!nf->isEditing())
        nota.Navegador_Novo->click();
    digita(nota.DBEdit_DANFE, n.chave);
    nota.DBEdit_DANFEChange();
    nota.DBEdit_NotaFiscalExit();
    digita(nota.DBEdit_SerieDaNota, n.serie);
    // The numbers are typed without thousands separators, unlike in the screen's list, with three
    // decimals for the weight and two for the value.
    digita(nota.DBEdit_Volumes, text::formatFloat(u"0", n.volumes));
    nota.DBEdit_VolumesExit();
    digita(nota.DBEdit_Peso, text::formatFloat(u"0.000", n.peso));
    nota.DBEdit_PesoExit();
    digita(nota.DBEdit_ValorDaNota, text::formatFloat(u"0.00", n.valorTotal));
    nota.DBEdit_ValorDaNotaExit();   // stores the invoice and opens the next
    nota.DBEdit_NotaFiscalExit();    // left empty: no more invoices
    // Success means finding the key among the invoice lines, not just having typed it. Record
    // numbers start at 1, and the dataset is left on the line that was found.
    for (int i = 1; i <= nf->recordCount(); ++i) {
        nf->setRecNo(i);
        if (campo(nf, "DANFE") == n.chave)
            return {};
    }
    return QStringLiteral("a nota fiscal não foi lançada");
}

// Holds what lasts from one file to the next: the brokers, which it does not own, and the form,
// which it does.
struct ImportacaoDeNFe::Entrada {
    remote::ConnectionBroker *operacional, *licenca, *faturamento, *cadastro;
    std::unique_ptr<invoices::TForm_NotaFiscalCadastro> nota;
    const NFeRecebida *atual = nullptr;   // the NF-e whose bill is being typed

    QString registraParte(const QString &modo, const QString &cnpj, const QString &contato, const QString &tipo);
    invoices::TForm_NotaFiscalCadastro &entrada();
};

// Creates the form at the first call and returns the same one afterwards, so the setup below runs
// once for the whole series of files.
invoices::TForm_NotaFiscalCadastro &ImportacaoDeNFe::Entrada::entrada()
{
    if (nota)
        return *nota;
    nota = std::make_unique<invoices::TForm_NotaFiscalCadastro>(operacional, licenca, faturamento);
    if (cadastro)
        nota->usaServidorDeCadastro(cadastro);
    // the freight is priced as the calculating entry prices it; the access-key window stays shut
    nota->ModoCalculoDeFrete = true;
    // The unique_ptr owns the form, so closing it must not delete it too.
    nota->setAttribute(Qt::WA_DeleteOnClose, false);
    // With this attribute Qt treats the form as shown, with its layout and events, but puts no
    // window on the screen.
    nota->setAttribute(Qt::WA_DontShowOnScreen, true);
    nota->abreChaveDeAcessoNFe = [] {};
    // The callback captures this, which holds because Entrada owns the form and outlives it.
    nota->cadastraCliente = [this](const QString &modo, const QString &cnpj, const QString &contato, const QString &,
                                   const QString &tipo) { return registraParte(modo, cnpj, contato, tipo); };
    nota->show();
    QApplication::processEvents();   // the entry sets itself up once shown
    nota->CheckBox_Leitor->setChecked(false);
    return *nota;
}

// The entry's client window, filled from the NF-e's party of that CNPJ and saved as its
// "&Gravar F6" and "OK" save it.
QString ImportacaoDeNFe::Entrada::registraParte(const QString &modo, const QString &cnpj, const QString &contato, const QString &tipo)
{
    // Outside an import there is no NF-e to take the data from, so nothing is registered.
    if (!atual)
        return {};
    const QString digitos = shell::SoNumeros(cnpj);
    // Falls back to the recipient when the CNPJ is not the sender's, and the next test then
    // confirms it. A CNPJ belonging to neither party returns empty, so no client is registered
    // with another's data. If both parties share the CNPJ, the sender's data is used.
    const ParteDaNFe &p = atual->emitente.cnpj == digitos ? atual->emitente : atual->destinatario;
    if (p.cnpj != digitos)
        return {};
    remote::ConnectionBroker *coleta = pickups::BrokerDosClientesDaColeta();
    if (!coleta)
        return {};   // the pickup server's absence was said by the look-up
    pickups::TForm_ClienteColeta d(coleta, pickups::BrokerGeralDosClientesDaColeta());
    // Mode, CNPJ and types are set before Ativa, and the test below checks that it left a client
    // record open for editing.
    d.Modo = modo;
    d.Valor = cnpj;
    d.TipoDeContato = contato;
    d.TipoDePesquisa = tipo;
    d.Ativa();
    data::ClientDataSet *c = d.ClientDataSet_Cliente;
    if (!c->active() || !c->isEditing()) {
        // During an import this message lands in the collecting sink and so becomes part of the
        // file's result.
        ui::showMessage(QStringLiteral("O cadastro de clientes não abriu para incluir %1.").arg(cnpj));
        return {};
    }
    // homologation names every recipient alike: the register keeps the party's own name when the NF-e has one
    const QString nome = p.nome.startsWith(QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO")) ? p.fantasia : p.nome;
    // Names are cut to 60 and 30 characters. A party without a trade name gets the start of its
    // legal name: one of 70 characters is stored as its first 60 here and its first 30 below.
    poe(c, "RazaoSocial", nome.left(60));
    poe(c, "Fantasia", (p.fantasia.isEmpty() ? nome : p.fantasia).left(30));
    poe(c, "Inscricao", p.ie.isEmpty() ? QStringLiteral("ISENTO") : p.ie);
    poe(c, "Endereco", p.logradouro);
    poe(c, "Numero", p.numero);
    poe(c, "Bairro", p.bairro);
    poe(c, "Cidade", p.municipio);
    poe(c, "Uf", p.uf);
    poe(c, "Cep", p.cep);
    // the city's code as the register's city look-up gives it, for the CT-e's IBGE code
    try {
        const data::DataPacket cidade = registers::consulta(pickups::BrokerGeralDosClientesDaColeta(),
                                                            QString::fromUtf8(pickups::CidadePorUfENome),
                                                            {data::Param{QStringLiteral("P0"), p.uf}, data::Param{QStringLiteral("P1"), p.municipio}});
        // When no city matches, the code is left as it was.
        if (!cidade.rows.isEmpty())
            poe(c, "CodigoDaCidade", cidade.rows.first().value(0).toString().trimmed());
    } catch (const data::RemoteError &) {
        // the register's own check says the city was not found
    }
    d.BitBtn_GravarClick();
    d.BitBtn_OkClick();
    // An empty resultado after saving and confirming means the client was not registered; the
    // message gives the reason and the empty value goes back to the form.
    if (d.resultado.isEmpty())
        ui::showMessage(QStringLiteral("O cliente %1 não foi cadastrado.").arg(cnpj));
    return d.resultado;
}

// Each broker falls back separately to the session's. The closing nullptr starts nota empty, so no
// form exists until the first import needs it, and atual keeps its own default.
ImportacaoDeNFe::ImportacaoDeNFe(remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca,
                                 remote::ConnectionBroker *faturamento, remote::ConnectionBroker *cadastro)
    : m(new Entrada{operacional ? operacional : shell::dmConexao().ConnectionBroker_Operacional,
                    licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca,
                    faturamento ? faturamento : shell::dmConexao().ConnectionBroker_Faturamento,
                    cadastro ? cadastro : shell::dmConexao().ConnectionBroker_OperacionalCadastro, nullptr})
{
}

ImportacaoDeNFe::~ImportacaoDeNFe() { delete m; }

// Gives each bill as the first two columns joined by a hyphen: "01" and "4567" become "01-4567". A
// remote error is left to the caller.
QStringList ImportacaoDeNFe::conhecimentosDaChave(const QString &chave)
{
    QStringList out;
    const data::DataPacket p = registers::consulta(m->operacional, QLatin1String(consulta::ConhecimentosDaChave),
                                                   {data::Param{QStringLiteral("Chave"), chave}});
    for (const data::Row &l : p.rows)
        out << l.value(0).toString().trimmed() + u'-' + l.value(1).toString().trimmed();
    return out;
}

// On true the entry is marked as imported and holds the bill's number; on false it holds the
// reason and can be tried again.
bool ImportacaoDeNFe::importa(ArquivoDeNFe &a)
{
    const auto falha = [&a](const QString &porque) {
        a.importado = false;
        a.resultado = QStringLiteral("Não importada: ") + porque;
        return false;
    };
    if (!a.conferencia.aceita())
        return falha(a.conferencia.recusa);
    const NFeRecebida &n = a.conferencia.nfe;
    try {
        // Checked before anything is stored or typed, so a key already on a bill does not get a
        // second one from here.
        if (const QStringList ja = conhecimentosDaChave(n.chave); !ja.isEmpty())
            return falha(QStringLiteral("a chave de acesso %1 já está no conhecimento %2").arg(n.chave, ja.join(QStringLiteral(", "))));
        QString mensagem;
        const QString situacao = m->operacional->appServer()
                                     .call(QLatin1String(server::MetodoGravaNFeRecebida),
                                           {a.xml, shell::Config().Filial, remote::Arg::ref(mensagem)})
                                     .toString();
        // An NF-e that was already stored is accepted too. If an earlier attempt stored the XML
        // but failed on the bill, the next attempt can go on from here.
        if (situacao != QLatin1String(server::SituacaoGravada) && situacao != QLatin1String(server::SituacaoJaGravada))
            return falha(mensagem.isEmpty() ? QStringLiteral("o servidor não gravou a NF-e") : mensagem);
    } catch (const data::RemoteError &e) {
        return falha(e.message());
    }

    // Installed before the form is fetched, so that messages raised while it is being set up are
    // collected as well.
    MensagensDaImportacao mensagens;
    invoices::TForm_NotaFiscalCadastro &nota = m->entrada();
    // Points into the caller's entry, so it is cleared on success and by desiste, before that
    // entry can go away.
    m->atual = &n;
    data::ClientDataSet *c = nota.ClientDataSet_Conhecimento;
    // Cancels first, so that messages from the cancellation are collected too, then adds them all
    // to the step that failed. A message "X" during pricing gives "Não importada: o frete não foi
    // calculado (X)".
    const auto desiste = [&](const QString &passo) {
        nota.CancelarConhecimento();
        m->atual = nullptr;
        QString porque = passo;
        if (!mensagens.textos.isEmpty())
            porque += QStringLiteral(" (") + mensagens.textos.join(QStringLiteral("; ")) + u')';
        return falha(porque);
    };
    try {
        nota.ToolButton_Novo->click();
        if (!c->isEditing())
            return desiste(QStringLiteral("o lançamento não abriu um novo conhecimento"));
        if (const QString passo = preencheEntradaDaNFe(nota, n); !passo.isEmpty())
            return desiste(passo);
        // the NF-e's freight mode: 1 the recipient pays (FOB); otherwise the sender (CIF)
        const int modo = nota.DBComboBox_CifFob->findText(n.modFrete == QLatin1String("1") ? QStringLiteral("FOB") : QStringLiteral("CIF"));
        // When the list lacks the wanted text the index is -1 and the form keeps the mode it had.
        if (modo >= 0) {
            nota.DBComboBox_CifFob->setCurrentIndex(modo);
            // Qt emits activated for a user's choice and not for setCurrentIndex, so it is raised
            // by hand, followed by the exit handler.
            emit nota.DBComboBox_CifFob->activated(modo);
            nota.DBComboBox_CifFobExit();
        }
        nota.BitBtn_F12Calcular->click();
        // The click returns no result, so the form's flag tells whether pricing worked; without it
        // the bill is not confirmed.
        if (!nota.FreteCalculado)
            return desiste(QStringLiteral("o frete não foi calculado"));
        if (!nota.ConfirmarConhecimento())
            return desiste(QStringLiteral("o conhecimento não foi gravado"));
    } catch (const data::RemoteError &e) {
        return desiste(e.message());
    } catch (const std::exception &e) {
        return desiste(QString::fromUtf8(e.what()));
    }
    m->atual = nullptr;
    // Set once the bill is confirmed. Importar skips entries with this mark, which keeps a second
    // click from making the bill again.
    a.importado = true;
    // Read after the confirmation, from the form's own record, in the same shape that
    // conhecimentosDaChave gives.
    a.conhecimento = campo(c, "FilialLancamento") + u'-' + campo(c, "Controle");
    a.resultado = QStringLiteral("Importada: conhecimento %1").arg(a.conhecimento);
    return true;
}

}  // namespace cv::nfe

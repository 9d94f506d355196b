// The invoice entry's new entry, confirm and cancel, the typed document number and the pickups
// the entry closes. Nothing reaches the server before the confirm: the pickup linked by hand and
// the one the automatic closing finds travel with the bill to ConfirmaConhecimento, which stores
// all of it or none; a cancel throws it all away.

#include "invoices/NotaFiscalCadastro.h"

#include "invoices/BaixaAutomaticaDeColeta.h"
#include "invoices/Consultas.h"
#include "invoices/Instalacao.h"
#include "invoices/Etiquetas.h"
#include "invoices/MinutaDaEntrada.h"
#include "invoices/RegrasDoLancamento.h"
#include "invoices/server/ConfirmaConhecimento.h"
#include "pickups/Consultas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataPacket.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/Formatacao.h"

#include <QCborValue>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QTabWidget>
#include <QTime>
#include <QToolButton>

namespace cv::invoices {

using data::ClientDataSet;
namespace q = consulta;
namespace cpl = server::complemento;
namespace rsp = server::resposta;

namespace {

QString utfDoConfirma(const char *t) { return QString::fromUtf8(t); }

// Sets the field only if the dataset has one of that name and otherwise does nothing. Lists of
// defaults can therefore be written to a dataset that lacks some of their columns, and a wrong
// name raises no error.
void poeNoConhecimento(ClientDataSet *ds, const char *campo, const QVariant &valor)
{
    if (data::Field *f = ds->findField(QLatin1String(campo)))
        f->setValue(valor);
}

// A closed dataset, an empty one and an unknown field all give a null text, so callers can read
// datasets that may not be loaded. They cannot tell those cases apart from each other.
QString textoDoCampo(ClientDataSet *ds, const char *nome)
{
    if (!ds->active() || ds->isEmpty())
        return {};
    const data::Field *f = ds->findField(QLatin1String(nome));
    return f ? f->asString() : QString();
}

// No row or no such field counts as null here. An unopened ClientDataSet_CnhRedespacho is thus
// read as having no company.
bool campoNulo(ClientDataSet *ds, const char *nome)
{
    const data::Field *f = ds->active() && !ds->isEmpty() ? ds->findField(QLatin1String(nome)) : nullptr;
    return !f || f->isNull();
}

// Callers use this before writing fields, since a dataset that is only browsing must enter edit
// first. One already being edited or inserted is left as it is.
void editaSeNavegando(ClientDataSet *ds)
{
    if (!ds->isEditing())
        ds->edit();
}

} // namespace

// --- the road to the server --------------------------------------------------------------------

data::OpenResult GravacaoDoConhecimento::open(const data::OpenRequest &request) { return m_operacional->open(request); }

data::OpenResult GravacaoDoConhecimento::fetchMore(const QString &provider, qint64 cursor, int packetRecords)
{
    return m_operacional->fetchMore(provider, cursor, packetRecords);
}

// Only the bill's own provider is diverted to the server's confirm method. Other providers go
// through the ordinary connection unchanged, and the name is compared without regard to case.
data::ApplyResult GravacaoDoConhecimento::applyUpdates(const QString &provider, const data::Delta &delta, int maxErrors)
{
    if (provider.compare(u"DataSetProvider_Conhecimento", Qt::CaseInsensitive) != 0)
        return m_operacional->applyUpdates(provider, delta, maxErrors);
    // The complement is taken and emptied in one step, before the call can fail. It serves a
    // single apply: a second attempt has to fill it again, and a pickup meant for one bill cannot
    // travel with the next.
    const QCborMap extra = std::exchange(complemento, QCborMap());
    // Cleared before the call so that, if the call throws, the answer to an earlier bill is not
    // mistaken for this one's.
    resposta = QCborMap();
    // The delta and the complement each travel as CBOR bytes, with the error limit between them.
    // The server method takes its arguments by position, so this order has to match it.
    const QVariant r = m_operacional->appServer().call(QLatin1String(server::MetodoConfirmaConhecimento),
                                                       {QVariant(data::toCbor(delta).toCbor()), maxErrors,
                                                        QVariant(extra.toCborValue().toCbor())});
    resposta = QCborValue::fromCbor(r.toByteArray()).toMap();
    // The reply is a map that carries the apply result as a nested block of CBOR, so it is decoded
    // twice. The outer map stays in resposta, where gravaOConhecimento reads the stored bill's key
    // and the pickup error.
    return data::applyResultFromCbor(QCborValue::fromCbor(resposta.value(QLatin1String(rsp::Resultado)).toByteArray()));
}

// --- wiring --------------------------------------------------------------------------------------

void TForm_NotaFiscalCadastro::montaConfirma()
{
    m_gravacao = new GravacaoDoConhecimento(m_operacional);
    // The bill's dataset talks to this wrapper instead of the plain connection. Opening rows is
    // simply passed on, while applying them takes the confirm road.
    ClientDataSet_Conhecimento->setRemoteServer(m_gravacao);
    // The append in NovoConhecimento fires this handler, so the defaults are written before the
    // append returns.
    ClientDataSet_Conhecimento->onNewRecord = [this](ClientDataSet &c) { defaultsDoConhecimento(c); };

    // This connection may be null. The pickup list then stays without a server until
    // usaServidorDeCadastro gives it one.
    remote::ConnectionBroker *cadastro = shell::dmConexao().ConnectionBroker_OperacionalCadastro;
    ClientDataSet_MostraColeta = new ClientDataSet(this);
    ClientDataSet_MostraColeta->setObjectName(QStringLiteral("ClientDataSet_MostraColeta"));
    if (cadastro)
        ClientDataSet_MostraColeta->setRemoteServer(cadastro);
    ClientDataSet_MostraColeta->setProviderName(QStringLiteral("DataSetProvider_MostrarColeta"));
    ClientDataSet_MostraColetaObs = new ClientDataSet(this);
    ClientDataSet_MostraColetaObs->setObjectName(QStringLiteral("ClientDataSet_MostraColetaObs"));
    // A detail dataset: its rows come from a field of the current pickup row, so it has no server
    // or provider of its own.
    ClientDataSet_MostraColetaObs->setDataSetField(ClientDataSet_MostraColeta, QStringLiteral("SQLDataSet_MostrarColetaObs"));
    ClientDataSet_CTeComplementar = new ClientDataSet(this);
    ClientDataSet_CTeComplementar->setObjectName(QStringLiteral("ClientDataSet_CTeComplementar"));
    ClientDataSet_CTeComplementar->setRemoteServer(m_operacional);
    ClientDataSet_CTeComplementar->setProviderName(QStringLiteral("DataSetProvider_Geral"));

    // Qt does not support exceptions that leave a slot, so the buttons run their work through this
    // wrapper. A SilentAbort ends the action without a word, while dataset and remote errors are
    // shown to the user.
    auto guarda = [](const std::function<void()> &f) {
        try {
            f();
        } catch (const data::SilentAbort &) {
        } catch (const data::DataSetError &e) {
            ui::showMessage(e.message());
        } catch (const data::RemoteError &e) {
            ui::showMessage(e.message());
        }
    };
    connect(ToolButton_Novo, &QToolButton::clicked, this, [this, guarda] { guarda([this] { NovoConhecimento(); }); });
    connect(ToolButton_Confirmar, &QToolButton::clicked, this, [this, guarda] {
        guarda([this] {
            // The number is read after the confirm has returned. By then the row has been reopened
            // if the server's answer named it, so the message shows the number as stored.
            if (ConfirmarConhecimento())
                ui::showMessage(utfDoConfirma(MensagemConhecimentoGravado) + textoDoCampo(ClientDataSet_Conhecimento, "Conhecimento").trimmed()
                                + QStringLiteral(" - ") + textoDoCampo(ClientDataSet_Conhecimento, "SerieDoConhecimento").trimmed());
        });
    });
    connect(ToolButton_Cancelar, &QToolButton::clicked, this, [this, guarda] { guarda([this] { CancelarConhecimento(); }); });
    connect(ToolButton_ImpMinuta, &QToolButton::clicked, this, [this, guarda] { guarda([this] { ImprimirMinuta(); }); });
    connect(ToolButton_Etiquetas, &QToolButton::clicked, this, [this, guarda] { guarda([this] { ImprimirEtiquetas(); }); });
    ui::onFieldExit(DBEdit_Coleta, [this, guarda] { guarda([this] { DBEdit_ColetaExit(); }); });
    ui::onFieldExit(DBEdit_Conhecimento, [this] {
        try {
            DBEdit_ConhecimentoExit();
        } catch (const std::exception &) {
            // a number that cannot be read is refused again by the confirm
        }
    });
}

void TForm_NotaFiscalCadastro::usaServidorDeCadastro(remote::ConnectionBroker *cadastro)
{
    // Closed before the connection changes, so that rows read through the previous one do not stay
    // in the list.
    ClientDataSet_MostraColeta->close();
    ClientDataSet_MostraColeta->setRemoteServer(cadastro);
}

// --- new entry --------------------------------------------------------------------------------------

void TForm_NotaFiscalCadastro::NovoConhecimento()
{
    const shell::TConfig &cfg = shell::Config();
    QFile::remove(QDir(os::installFolder()).filePath(QStringLiteral("captcha.gif")));
    MaskEdit_Remetente->setText(QString());
    MaskEdit_Destinatario->setText(QString());
    ClientDataSet *c = ClientDataSet_Conhecimento;
    // Must run before the bill is closed below, because it carries the product of the bill on
    // screen over to the next one. A null product gives "00000". Where the installation demands
    // pickup and product, ProdutoPadrao keeps the value it had.
    if (!instalacao::coletaEProdutoObrigatorios(cfg)) {
        const QString produto = textoDoCampo(c, "CodigoDoProduto");
        ProdutoPadrao = campoNulo(c, "CodigoDoProduto") ? QStringLiteral("00000") : produto;
    }
    ClientDataSet_Pesquisa->close();
    c->close();
    // The bill has to be open before it can append. The question marks fill the places where a
    // stored bill's branch and control would go.
    c->setParam(QStringLiteral("FilialLancamento"), QStringLiteral("?"));
    c->setParam(QStringLiteral("Controle"), QStringLiteral("?"));
    c->open();
    // This runs defaultsDoConhecimento, which uses the ProdutoPadrao set above. The branch and
    // control read just below for the boarding row are therefore those of the new bill, so the
    // append cannot move below that block.
    c->append();
    if (ClientDataSet_CnhAEmbarcar->isEmpty()) {
        ClientDataSet_CnhAEmbarcar->append();
        for (const auto &[campo, valor] : linhaAEmbarcar(textoDoCampo(c, "FilialLancamento"), textoDoCampo(c, "Controle"),
                                                         textoDoCampo(c, "FilialOrigem")))
            poeNoConhecimento(ClientDataSet_CnhAEmbarcar, campo.toLatin1().constData(), valor);
        ClientDataSet_CnhAEmbarcar->post();
    }

    // With the reader box ticked the entry starts on page 2 at the invoice number. Otherwise it
    // starts on page 1 at the sender.
    const bool leitor = CheckBox_Leitor->isChecked();
    PageControl->setCurrentIndex(leitor ? 2 : 1);
    if (leitor)
        DBEdit_NotaFiscal->setFocus();
    MaskEdit_Remetente->parentWidget()->setEnabled(true);
    MaskEdit_Destinatario->parentWidget()->setEnabled(true);
    // The sender's text was blanked at the top, so a kept sender is put back from UltimoRemetente
    // and its dataset stays as it was. When it is not kept, the dataset is closed too, so that the
    // old sender's data does not linger behind an empty field.
    if (CheckBox_ManterRemetente->isChecked()) {
        MaskEdit_Remetente->setText(UltimoRemetente);
    } else {
        MaskEdit_Remetente->setText(QString());
        ClientDataSet_Remetente->close();
    }
    if (CheckBox_ManterDestinatario->isChecked()) {
        MaskEdit_Destinatario->setText(UltimoDestinatario);
    } else {
        MaskEdit_Destinatario->setText(QString());
        ClientDataSet_Destinatario->close();
    }
    // Comes last because a disabled widget cannot take the focus, and the panels are enabled only
    // above. The access key hook is optional and is skipped when nobody has set it.
    if (!leitor)
        MaskEdit_Remetente->setFocus();
    else if (abreChaveDeAcessoNFe)
        abreChaveDeAcessoNFe();
}

void TForm_NotaFiscalCadastro::defaultsDoConhecimento(ClientDataSet &c)
{
    const shell::TConfig &cfg = shell::Config();
    CheckBox_Unidades->setChecked(false);
    // The linked pickup and the one to close belong to one bill. They are emptied with each new
    // record so that a pickup left from an abandoned entry is not sent with this bill.
    ColetaVinculadaFilial.clear();
    ColetaVinculadaControle.clear();
    BaixaFilial.clear();
    BaixaControle.clear();
    if (CheckBox_Leitor->isChecked())
        PageControl->setCurrentIndex(2);
    else if (PageControl->currentIndex() == 1)
        MaskEdit_Remetente->setFocus();
    QDate hoje = DataDeReferencia;
    try {
        hoje = m_licenca->appServer().call(QStringLiteral("DataDoServidor")).toDate();
    } catch (const std::exception &) {
        // the date read when the screen opened stands in
    }
    DadosDoNovoConhecimento d;
    d.nomeFantasia = cfg.NomeFantasia;
    d.filial = cfg.Filial;
    d.empresa = cfg.Empresa;
    d.login = cfg.Login;
    d.produtoPadrao = ProdutoPadrao;
    d.seriePadrao = SeriePadrao;
    d.cidadeDaFilial = textoDoCampo(ClientDataSet_FilialOrigem, "CodigoDaCidade");
    d.cidadeDoPrazoDeEntrega = CidadeDoPrazoDeEntrega;
    d.aidfDaFilial = AidfDaFilial;
    d.dataDoServidor = hoje;
    d.agora = QTime::currentTime();
    d.numeroManual = ModoNumeroManual;
    // The namespace is needed: the member of the same name would hide the free function that
    // builds the list. That function gets the screen's state through the struct and returns field
    // and value pairs.
    for (const auto &[campo, valor] : invoices::defaultsDoConhecimento(d))
        poeNoConhecimento(&c, campo.toLatin1().constData(), valor);
}

// --- confirm ------------------------------------------------------------------------------------------

bool TForm_NotaFiscalCadastro::ConfirmarConhecimento()
{
    const shell::TConfig &cfg = shell::Config();
    ClientDataSet *c = ClientDataSet_Conhecimento;
    // A value still being typed may not have reached the dataset yet. It is pushed in first so
    // that the checks below see what is on the screen.
    ui::commitDataControls(this);
    if (!c->active() || c->isEmpty())
        return false;
    if (perguntaPelaFilial(textoDoCampo(c, "SerieDoConhecimento"), textoDoCampo(c, "CnpjDestinatario"), cfg.CnpjFilial)
        && !ui::askYesNo(perguntaDaFilial(cfg.RazaoSocial)))
        return false;
    if (!conferenciasDoConfirmar())
        return false;
    // Has to come before the duplicate search, because it may change the series and the search
    // uses the series as part of its key.
    completaOConhecimento();
    // Only a bill being inserted is searched for. A stored bill under edit would find its own
    // number and be refused.
    if (ModoNumeroManual && c->state() == data::DataSetState::Insert
        && !primeiroValor(q::DocumentoJaCadastrado, {{QStringLiteral("FilialOrigem"), textoDoCampo(c, "FilialOrigem")},
                                                      {QStringLiteral("Conhecimento"), textoDoCampo(c, "Conhecimento")},
                                                      {QStringLiteral("SerieDoConhecimento"), textoDoCampo(c, "SerieDoConhecimento")}})
                .isNull()) {
        ui::showMessage(utfDoConfirma(MensagemConhecimentoJaCadastrado));
        return false;
    }
    // Has to run before gravaOConhecimento, which picks up the BaixaFilial and BaixaControle noted
    // here and sends them with the bill.
    if (cfg.BaixaColetaAutomatico.trimmed() == QLatin1String("SIM") && c->isEditing()) {
        try {
            BaixaColetaAutomatica();
        } catch (const std::exception &) {
            // the bill is stored without closing a pickup
        }
    }
    return gravaOConhecimento();
}

// Besides checking, this writes to the bill: the key of the complemented document, the padded
// number and the NFST series. Those values stay in the edited row even when a later check refuses
// the confirm.
bool TForm_NotaFiscalCadastro::conferenciasDoConfirmar()
{
    const shell::TConfig &cfg = shell::Config();
    ClientDataSet *c = ClientDataSet_Conhecimento;
    if (instalacao::cidadeAtendidaObrigatoria(cfg) && !ModoCalculoDeFrete) {
        const QString cidade = textoDoCampo(ClientDataSet_Destinatario, "Cidade");
        const QString uf = textoDoCampo(ClientDataSet_Destinatario, "Uf");
        ClientDataSet_Geral->close();
        ClientDataSet_Geral->setCommandText(QString::fromUtf8(q::CidadeAtendida));
        ClientDataSet_Geral->setParam(QStringLiteral("Uf"), uf);
        // The typed city is escaped before the wildcards are added, otherwise they would be
        // escaped as well. CAMPINAS becomes %CAMPINAS%, which also accepts a longer name that
        // contains it.
        ClientDataSet_Geral->setParam(QStringLiteral("Cidade"), u'%' + shell::EscapaLike(cidade.trimmed()) + u'%');
        ClientDataSet_Geral->open();
        if (ClientDataSet_Geral->isEmpty()) {
            ui::showMessage(mensagemCidadeNaoAtendida(cidade, uf));
            return false;
        }
    }
    // Filled once and used by both rounds of checks below. It is a copy, so a number or series
    // written to the bill further down does not show in it.
    DadosDaConferencia d;
    d.nomeFantasia = cfg.NomeFantasia;
    d.serie = textoDoCampo(c, "SerieDoConhecimento");
    d.filialDaColetaVinculada = textoDoCampo(ClientDataSet_CnhColeta, "FilialLancamento");
    d.codigoDoProduto = textoDoCampo(c, "CodigoDoProduto");
    d.optanteCte = cfg.OptanteCte;
    d.situacaoDaImpressao = textoDoCampo(c, "SituacaoDaImpressaoDoCtrc");
    d.redespachoComEmpresa = !campoNulo(ClientDataSet_CnhRedespacho, "Empresa");
    d.redespachoCifFob = textoDoCampo(c, "RedespachoCifFob");
    if (const RecusaDoConfirmar r = conferenciaDaColetaEProduto(d); r != RecusaDoConfirmar::Nenhuma) {
        ui::showMessage(mensagemDaRecusa(r));
        return false;
    }
    if (servicoComplementar(textoDoCampo(c, "Servico"))) {
        QString chave;
        // When this hook is set it supplies the key and the input box is not opened.
        if (pedeChaveDoComplemento) {
            chave = pedeChaveDoComplemento();
        } else {
            QInputDialog caixa(this);
            caixa.setObjectName(QStringLiteral("InputBox_ChaveDoComplemento"));
            caixa.setWindowTitle(utfDoConfirma(PerguntaChaveDoComplemento));
            caixa.setLabelText(utfDoConfirma(PerguntaChaveDoComplemento));
            if (ui::runModal(caixa) == QDialog::Accepted)
                chave = caixa.textValue();
        }
        chave = chave.trimmed();
        // a cancelled box finds nothing, even where bills carry an empty key
        bool achada = false;
        if (!chave.isEmpty()) {
            ClientDataSet_CTeComplementar->close();
            ClientDataSet_CTeComplementar->setCommandText(QString::fromUtf8(q::CTeComplementar));
            ClientDataSet_CTeComplementar->setParam(QStringLiteral("DACTE"), chave);
            ClientDataSet_CTeComplementar->open();
            achada = !ClientDataSet_CTeComplementar->isEmpty();
        }
        if (!achada) {
            ui::showMessage(utfDoConfirma(MensagemChaveNaoLocalizada));
            return false;
        }
        if (c->isEditing())
            poeNoConhecimento(c, "DACTEOrigemComplemento", chave);
    }
    if (const RecusaDoConfirmar r = conferenciaAntesDoNumero(d); r != RecusaDoConfirmar::Nenhuma) {
        ui::showMessage(mensagemDaRecusa(r));
        if (r == RecusaDoConfirmar::RedespachoCifFob) {
            // The page is switched first, so the field is on the visible tab when it gets the
            // focus.
            PageControl->setCurrentIndex(3);
            DBComboBox_RedespachoCifFob->setFocus();
        }
        return false;
    }
    if (ModoNumeroManual && c->isEditing()) {
        try {
            // With an increment of 0 the number itself stays the same and is only padded to 8
            // digits: 123 becomes 00000123. The duplicate search later looks for it in this padded
            // form.
            poeNoConhecimento(c, "Conhecimento", shell::IncrementaComZeros(DBEdit_Conhecimento->text().trimmed(), 0, 8));
        } catch (const shell::ErroDeConversao &) {
            return false;
        }
        // Where the installation asks for it, a bill collected and calculated to the same place
        // takes the NFST series. completaOConhecimento then reads that series from the bill as the
        // input for its own choice.
        if (instalacao::notaNfstNaMesmaCidade(cfg) && textoDoCampo(c, "LocalDeColeta") == textoDoCampo(c, "CalculadoAte"))
            poeNoConhecimento(c, "SerieDoConhecimento", QStringLiteral("NFST"));
    }
    if (textoDoCampo(c, "CnpjResponsavelPeloFrete").isEmpty()) {
        ui::showMessage(utfDoConfirma(MensagemSemResponsavel));
        return false;
    }
    for (const char *campo : {"ClasseCfop", "Cfop"}) {
        if (!textoDoCampo(c, campo).trimmed().isEmpty())
            continue;
        // Called only when one of the two fields is blank, and the field is read again afterwards.
        // If it is still blank the confirm stops. A first call that fills both spares the second.
        Cfop();
        if (textoDoCampo(c, campo).trimmed().isEmpty())
            return false;
    }
    return true;
}

void TForm_NotaFiscalCadastro::completaOConhecimento()
{
    const shell::TConfig &cfg = shell::Config();
    ClientDataSet *c = ClientDataSet_Conhecimento;
    editaSeNavegando(c);
    const QString remetente = textoDoCampo(c, "CnpjRemetente").trimmed();
    // The partial key lets a stored Cnpj match when it begins with the sender's trimmed number,
    // for instance one padded with blanks. A sender found among the EDI clients gets its bill
    // marked as not yet transferred.
    if (!remetente.isEmpty() && ClientDataSet_ClienteEdi->active()
        && ClientDataSet_ClienteEdi->locate(QStringLiteral("Cnpj"), remetente, data::LocateOption::PartialKey))
        poeNoConhecimento(c, "RegistroTransferido", QStringLiteral("NAO"));
    // In freight calculation mode the status follows the total: anything above 0 counts as
    // calculated, and 0 leaves the bill waiting.
    if (ModoCalculoDeFrete)
        poeNoConhecimento(c, "SituacaoDoCalculoDoFrete", c->fieldByName(QStringLiteral("FreteTotal"))->asFloat() > 0
                                                             ? QStringLiteral("FRETE CALCULADO")
                                                             : QStringLiteral("AGUARDANDO CALCULO"));

    // The series on the bill is the starting point for serieETipo. The one it picks replaces this
    // value a few lines below, and defaultsDoConhecimento offers that one to the next bill.
    SeriePadrao = textoDoCampo(c, "SerieDoConhecimento");
    DadosDaSerie ds;
    ds.nomeFantasia = cfg.NomeFantasia;
    ds.serie = SeriePadrao;
    ds.serieDaLista = textoDoCampo(ClientDataSet_Serie, "Serie");
    ds.numeroManual = ModoNumeroManual;
    ds.filialEmiteNotaDeServico = textoDoCampo(ClientDataSet_FilialOrigem, "NotaFiscalServico").trimmed() == QLatin1String("SIM");
    ds.notaFiscalFormulario = textoDoCampo(ClientDataSet_FilialOrigem, "NotaFiscalFormulario");
    // State and city are joined before comparing, so two cities of the same name in different
    // states do not count as the same place.
    ds.mesmaCidade = textoDoCampo(ClientDataSet_CnhLocalColetaEntrega, "UfCol") + textoDoCampo(ClientDataSet_CnhLocalColetaEntrega, "CidadeCol")
                     == textoDoCampo(ClientDataSet_CnhLocalColetaEntrega, "UfEnt") + textoDoCampo(ClientDataSet_CnhLocalColetaEntrega, "CidadeEnt");
    ds.cnpjRemetente = textoDoCampo(c, "CnpjRemetente");
    ds.tipoDeDocumento = textoDoCampo(c, "TipoDeDocumento");
    ds.situacaoDaImpressao = textoDoCampo(c, "SituacaoDaImpressaoDoCtrc");
    const SerieEscolhida serie = serieETipo(ds);
    poeNoConhecimento(c, "SerieDoConhecimento", serie.serie);
    poeNoConhecimento(c, "TipoDeDocumento", serie.tipoDeDocumento);
    poeNoConhecimento(c, "SituacaoDaImpressaoDoCtrc", serie.situacaoDaImpressao);
    // Must precede the delivery date and the manual number block below, since both copy the issue
    // date from the bill.
    if (serie.emissaoPeloCadastro)
        poeNoConhecimento(c, "DataDeEmissao", c->fieldByName(QStringLiteral("DataDeCadastro"))->value());
    SeriePadrao = serie.serie;

    ClientDataSet *nf = ClientDataSet_CnhNotaFiscal;
    // An invoice row still being edited is posted first so that its volumes, weight and value
    // enter the totals read next.
    if (nf->isEditing())
        nf->post();
    try {
        poeNoConhecimento(c, "Volumes", nf->aggregateValue(QStringLiteral("TotalVolumes")));
        poeNoConhecimento(c, "Peso", nf->aggregateValue(QStringLiteral("TotalPeso")));
        poeNoConhecimento(c, "ValorDaNota", nf->aggregateValue(QStringLiteral("TotalDaNota")));
        poeNoConhecimento(c, "Unidades", nf->aggregateValue(QStringLiteral("TotalUnidades")));
        poeNoConhecimento(c, "TotalDePalete", nf->aggregateValue(QStringLiteral("TotalDePalete")));
        poeNoConhecimento(c, "Percentual", DBComboBox_Percentual->currentText().trimmed().toDouble());
    } catch (const std::exception &) {
        // the server writes the totals again from the stored invoices
    }
    // A bill not offered for delivery leaves the boarding queue and takes its issue date as the
    // delivery date. The row is removed only if there is one.
    if (!CheckBox_DisponibilizarEntrega->isChecked()) {
        if (!ClientDataSet_CnhAEmbarcar->isEmpty())
            ClientDataSet_CnhAEmbarcar->remove();
        poeNoConhecimento(c, "DataDeEntrega", c->fieldByName(QStringLiteral("DataDeEmissao"))->value());
    }
    // kept on the bill: the server queues it for billing when its document is issued, unless
    // unticked; a bill stored without the choice (null) counts as ticked and is left unchanged
    if (const data::Field *disponivel = c->findField(QStringLiteral("DisponibilizarFaturamento"));
        disponivel && c->isEditing()
        && (disponivel->asString().trimmed() == QLatin1String("NAO")) == CheckBox_DisponibilizarFaturamento->isChecked())
        poeNoConhecimento(c, "DisponibilizarFaturamento",
                          QLatin1String(CheckBox_DisponibilizarFaturamento->isChecked() ? "SIM" : "NAO"));
    // A bill with a typed number is recorded as already printed, with its registration and pickup
    // dates equal to the issue date. This comes after serieETipo because it overrides the print
    // status chosen there.
    if (ModoNumeroManual) {
        const QVariant emissao = c->fieldByName(QStringLiteral("DataDeEmissao"))->value();
        poeNoConhecimento(c, "SituacaoDaImpressaoDoCtrc", QStringLiteral("DOCUMENTO IMPRESSO"));
        poeNoConhecimento(c, "DataDeCadastro", emissao);
        poeNoConhecimento(c, "DataDeColeta", emissao);
        if (CheckBox_DisponibilizarFaturamento->isChecked() && ClientDataSet_ConhecimentoAFaturar->isEmpty()) {
            const QString contas = primeiroValor(q::ContasAReceberDoConhecimento,
                                                 {{QStringLiteral("FilialLancamento"), textoDoCampo(c, "FilialLancamento")},
                                                  {QStringLiteral("Controle"), textoDoCampo(c, "Controle")}});
            // A bill that already has accounts receivable is not queued for billing again. If the
            // query gives no value, the null text converts to 0 and the bill is queued.
            if (contas.toInt() == 0) {
                ClientDataSet_ConhecimentoAFaturar->append();
                poeNoConhecimento(ClientDataSet_ConhecimentoAFaturar, "FilialLancamento", textoDoCampo(c, "FilialLancamento"));
                poeNoConhecimento(ClientDataSet_ConhecimentoAFaturar, "Controle", textoDoCampo(c, "Controle"));
                poeNoConhecimento(ClientDataSet_ConhecimentoAFaturar, "CodigoDeBloqueio", QStringLiteral("001"));
                ClientDataSet_ConhecimentoAFaturar->post();
            }
        }
    }
    // Unless the installation lets each invoice keep its own service, the bill's service is copied
    // to every invoice row. The walk leaves the invoice dataset past its last row.
    if (!instalacao::servicoDasNotasProprio(cfg)) {
        const QString servico = textoDoCampo(c, "Servico");
        try {
            for (nf->first(); !nf->eof(); nf->next()) {
                nf->edit();
                poeNoConhecimento(nf, "Servico", servico);
                nf->post();
            }
        } catch (const std::exception &) {
        }
    }
}

bool TForm_NotaFiscalCadastro::gravaOConhecimento()
{
    ClientDataSet *c = ClientDataSet_Conhecimento;
    if (c->isEditing())
        c->post();
    QCborMap extra;
    extra.insert(QLatin1String(cpl::NumeroManual), ModoNumeroManual);
    // Blank values are left out of the map, so a bill without a pickup is sent with those keys
    // absent instead of holding empty text.
    auto poe = [&extra](const char *chave, const QString &valor) {
        if (!valor.trimmed().isEmpty())
            extra.insert(QLatin1String(chave), valor.trimmed());
    };
    poe(cpl::ColetaVinculadaFilial, ColetaVinculadaFilial);
    poe(cpl::ColetaVinculadaControle, ColetaVinculadaControle);
    poe(cpl::BaixaFilial, BaixaFilial);
    poe(cpl::BaixaControle, BaixaControle);
    // The quotation item goes along only when the bill is priced by quotation and an item is
    // loaded. A row left in that dataset is ignored for other price tables.
    if (textoDoCampo(c, "Tabela").trimmed() == QLatin1String("COTACAO") && ClientDataSet_CotacaoItem->active()
        && !ClientDataSet_CotacaoItem->isEmpty()) {
        poe(cpl::CotacaoFilial, textoDoCampo(ClientDataSet_CotacaoItem, "FilialLancamento"));
        poe(cpl::CotacaoControle, textoDoCampo(ClientDataSet_CotacaoItem, "Controle"));
        poe(cpl::CotacaoSequencia, textoDoCampo(ClientDataSet_CotacaoItem, "Sequencia"));
    }
    complementoDoFrete(extra);
    // Set right before the apply, which consumes it. No error is tolerated: with one or more the
    // method returns here and keeps the pickups and the freight data, so the user can correct the
    // bill and confirm again.
    m_gravacao->complemento = extra;
    if (c->applyUpdates(0) > 0)
        return false;
    limpaFreteDoLancamento();
    const QCborMap r = m_gravacao->resposta;
    ColetaVinculadaFilial.clear();
    ColetaVinculadaControle.clear();
    BaixaFilial.clear();
    BaixaControle.clear();
    const QString erro = r.value(QLatin1String(rsp::ErroDaBaixa)).toString();
    const QString filial = r.value(QLatin1String(rsp::FilialLancamento)).toString();
    const QString controle = r.value(QLatin1String(rsp::Controle)).toString();
    if (!filial.isEmpty() && !controle.isEmpty()) {
        // the stored row as the server left it: its totals and marks were written after the apply
        reabre(c, q::Conhecimento, {filial, controle});
    }
    // Shown after the row has been reopened. The confirm still returns true, so the user sees this
    // message and then the one saying that the bill was stored.
    if (!erro.isEmpty())
        ui::showMessage(utfDoConfirma(MensagemErroNaBaixa) + erro);
    return true;
}

// --- cancel and the typed number -------------------------------------------------------------------

void TForm_NotaFiscalCadastro::CancelarConhecimento()
{
    // The first call drops the row still being typed. The second drops changes already posted but
    // not accepted by the server, such as those left by a refused confirm.
    ClientDataSet_Conhecimento->cancel();
    ClientDataSet_Conhecimento->cancelUpdates();
    limpaFreteDoLancamento();
    ColetaVinculadaFilial.clear();
    ColetaVinculadaControle.clear();
    BaixaFilial.clear();
    BaixaControle.clear();
}

void TForm_NotaFiscalCadastro::DBEdit_ConhecimentoExit()
{
    if (!ModoNumeroManual)
        return;
    ClientDataSet *c = ClientDataSet_Conhecimento;
    if (!c->active() || c->isEmpty())
        return;
    // Converted before anything is written, so a text that is not a number throws while the bill
    // is still untouched. The handler in montaConfirma swallows that exception.
    const QString numero = shell::IncrementaComZeros(DBEdit_Conhecimento->text().trimmed(), 0, 8);
    editaSeNavegando(c);
    poeNoConhecimento(c, "Conhecimento", numero);
    poeNoConhecimento(c, "SituacaoDaImpressaoDoCtrc", QStringLiteral("DOCUMENTO IMPRESSO"));
    // The duplicate search below uses the origin branch as part of its key, so it has to be set
    // before that search.
    poeNoConhecimento(c, "FilialOrigem", textoDoCampo(c, "FilialLancamento"));
    if (ClientDataSet_ConhecimentoAFaturar->isEmpty()) {
        ClientDataSet_ConhecimentoAFaturar->append();
        poeNoConhecimento(ClientDataSet_ConhecimentoAFaturar, "FilialLancamento", textoDoCampo(c, "FilialLancamento"));
        poeNoConhecimento(ClientDataSet_ConhecimentoAFaturar, "Controle", textoDoCampo(c, "Controle"));
        poeNoConhecimento(ClientDataSet_ConhecimentoAFaturar, "CodigoDeBloqueio", QStringLiteral("001"));
        ClientDataSet_ConhecimentoAFaturar->post();
    }
    const QString achado = primeiroValor(q::DocumentoJaCadastrado,
                                         {{QStringLiteral("FilialOrigem"), textoDoCampo(c, "FilialOrigem")},
                                          {QStringLiteral("Conhecimento"), numero},
                                          {QStringLiteral("SerieDoConhecimento"), textoDoCampo(c, "SerieDoConhecimento")}});
    // Only a warning here: the number stays in the field. For a new bill the confirm searches
    // again and refuses the duplicate.
    if (!achado.isNull())
        ui::messageBox(utfDoConfirma(MensagemConhecimentoJaCadastrado), {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
}

// --- pickups ---------------------------------------------------------------------------------------

void TForm_NotaFiscalCadastro::DBEdit_ColetaExit()
{
    ClientDataSet *c = ClientDataSet_Conhecimento, *ligacao = ClientDataSet_CnhColeta;
    if (!c->active() || c->isEmpty())
        return;
    const QString digitado = DBEdit_Coleta->text().trimmed();
    if (digitado.isEmpty() && ligacao->isEmpty())
        return;
    // only the pickup this exit finds goes to the server with the bill
    ColetaVinculadaFilial.clear();
    ColetaVinculadaControle.clear();
    editaSeNavegando(c);
    // The bill keeps a single link row: an existing one is edited, and a new one is appended only
    // when there is none.
    if (ligacao->isEmpty())
        ligacao->append();
    else
        editaSeNavegando(ligacao);
    QString numero;
    try {
        numero = shell::IncrementaComZeros(digitado, 0, 8);
    } catch (const shell::ErroDeConversao &) {
        DBEdit_Coleta->setFocus();
        return;
    }
    poeNoConhecimento(ligacao, "Coleta", numero);
    ClientDataSet_Geral->close();
    ClientDataSet_Geral->setCommandText(QString::fromUtf8(pickups::consulta::ColetaPorNumero));
    ClientDataSet_Geral->setParam(QStringLiteral("FilialOrigem"), shell::Config().Filial);
    ClientDataSet_Geral->setParam(QStringLiteral("Coleta"), numero);
    ClientDataSet_Geral->open();
    // From here on, each refusal returns before the pickup's key is noted, so a pickup that is
    // unknown, cancelled or from another sender is not sent with the bill.
    if (ClientDataSet_Geral->isEmpty()) {
        ui::showMessage(utfDoConfirma(MensagemColetaNaoCadastrada));
        DBEdit_Coleta->setFocus();
        return;
    }
    if (textoDoCampo(ClientDataSet_Geral, "CnpjRemetente").trimmed() != textoDoCampo(c, "CnpjRemetente").trimmed()) {
        ui::showMessage(utfDoConfirma(MensagemColetaDeOutroRemetente));
        poeNoConhecimento(ligacao, "Coleta", QString());
        return;
    }
    if (textoDoCampo(ClientDataSet_Geral, "SituacaoDaColeta").trimmed() == QLatin1String("CANCELADA")) {
        ui::showMessage(utfDoConfirma(MensagemColetaCancelada));
        DBEdit_Coleta->setFocus();
        return;
    }
    const QString filial = textoDoCampo(ClientDataSet_Geral, "FilialLancamento");
    const QString controle = textoDoCampo(ClientDataSet_Geral, "Controle");
    // The link row holds two keys: FilialLancamento and Controle are the bill's, while the pair
    // ending in Coleta is the pickup's.
    poeNoConhecimento(ligacao, "FilialLancamento", textoDoCampo(c, "FilialLancamento"));
    poeNoConhecimento(ligacao, "Controle", textoDoCampo(c, "Controle"));
    poeNoConhecimento(ligacao, "FilialLancamentoColeta", filial);
    poeNoConhecimento(ligacao, "ControleColeta", controle);
    ligacao->post();
    // Noted only after the link row has been posted, so an error in the post leaves no pickup to
    // be sent.
    ColetaVinculadaFilial = filial;
    ColetaVinculadaControle = controle;
}

// Closes nothing by itself. It notes the pickup's key, replacing one noted earlier, and
// gravaOConhecimento sends it with the bill.
void TForm_NotaFiscalCadastro::BaixaColeta(const QString &filial, const QString &controle)
{
    BaixaFilial = filial;
    BaixaControle = controle;
}

void TForm_NotaFiscalCadastro::BaixaColetaAutomatica()
{
    ClientDataSet *nf = ClientDataSet_CnhNotaFiscal;
    QStringList linhas;
    for (nf->first(); !nf->eof(); nf->next())
        linhas.append(textoDoCampo(nf, "NotaFiscal"));
    const QStringList notas = notasParaAColeta(linhas);

    ClientDataSet *lista = ClientDataSet_MostraColeta;
    lista->close();
    lista->setCommandText(QString::fromUtf8(pickups::consulta::ColetasPendentesImpressasDoRemetente));
    lista->setParam(QStringLiteral("CnpjRemetente"), textoDoCampo(ClientDataSet_Conhecimento, "CnpjRemetente").trimmed());
    lista->open();
    // Counts the pending pickups whose invoice is among the bill's and remembers the row of the
    // last match. Only a count of exactly 1 is settled without asking; with 0 or 2 matches the
    // user chooses from the list.
    int achadas = 0, linhaAchada = 0;
    for (lista->first(); !lista->eof(); lista->next())
        if (notas.contains(textoDoCampo(lista, "NotaFiscal").trimmed())) {
            ++achadas;
            linhaAchada = lista->recNo();
        }
    if (achadas == 1) {
        // The loop has run past the last row, so the list must return to the match before its key
        // is read.
        lista->setRecNo(linhaAchada);
        BaixaColeta(textoDoCampo(lista, "FilialLancamento"), textoDoCampo(lista, "Controle"));
        return;
    }
    if (lista->isEmpty())
        return;
    lista->first();
    // The user's choice comes from the hook when one is set, otherwise from the selection window.
    // An empty answer means no pickup is closed, and the confirm goes on.
    const QString chave = escolheColetaPendente ? escolheColetaPendente()
                                                : EscolheColetaPendente(lista, ClientDataSet_Remetente, this);
    if (chave.trimmed().isEmpty())
        return;
    // The chosen key is the two-character branch followed by the control: 0100001234 splits into
    // branch 01 and control 00001234.
    BaixaColeta(chave.left(2), chave.mid(2));
}

void TForm_NotaFiscalCadastro::ImprimirMinuta()
{
    data::ClientDataSet &c = *ClientDataSet_Conhecimento;
    const auto campo = [&c](const char *nome) { return c.active() && !c.isEmpty() ? c.fieldByName(QLatin1String(nome))->asString() : QString(); };
    const MinutaDaEntrada m{ToolButton_Confirmar->isEnabled(), campo("SerieDoConhecimento"), campo("SituacaoDaImpressaoDoCtrc"),
                            campo("FilialLancamento"), campo("Controle")};
    // The callback leaves the page change to the printing routine: when it is called with page 0
    // showing, the screen moves to page 2.
    ImprimeMinutaDaEntrada(*m_operacional, m, [this] {
        if (PageControl->currentIndex() == 0)
            PageControl->setCurrentIndex(2);
    });
}

void TForm_NotaFiscalCadastro::ImprimirEtiquetas()
{
    data::ClientDataSet &c = *ClientDataSet_Conhecimento;
    data::ClientDataSet &nf = *ClientDataSet_CnhNotaFiscal;
    if (!c.active() || c.isEmpty())
        return;
    // A bill without invoices can still get labels: the invoice number then goes blank and the
    // volume count goes as 0.
    const bool comNota = nf.active() && !nf.isEmpty();
    ImprimeEtiquetasDaEntrada(ToolButton_Confirmar->isEnabled(), c.fieldByName(QStringLiteral("FilialLancamento"))->asString(),
                              c.fieldByName(QStringLiteral("Controle"))->asString(),
                              comNota ? nf.fieldByName(QStringLiteral("NotaFiscal"))->asString() : QString(),
                              comNota ? nf.fieldByName(QStringLiteral("Volumes"))->asInteger() : 0, this);
}

} // namespace cv::invoices

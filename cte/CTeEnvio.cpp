// The batch screen's sending ("Enviar CT-e SEFAZ"), its return processing and the three queries
// ("Obter Resultado do Lote", "Obter XML Apenas deste CT-e", "Obter XML Local"). The rules live
// in EnvioDoLote and RetornoDoLote; what is stored goes through the server's methods
// (PegaLoteCTe, AtualizaReciboCTe, AtualizaRetornoXML, AtualizaFalhaNoSchema,
// PreparaCteParaEnvioRemoto, AutorizaXmlLocalCTe).
#include "cte/CTe.h"

#include "cte/EnvioDoLote.h"
#include "cte/LoteRegras.h"
#include "cte/RetornoDoLote.h"
#include "fiscaldocs/cte_mdfe/CTe.h"
#include "fiscaldocs/cte_mdfe/UtilitariosCTe.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/Processa.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace cv::cte {

namespace {

// Reads one field of the dataset's current row, trimmed. A null, closed or empty dataset and an
// unknown field name all give an empty string, so callers test the text alone: a comparison with
// "225" simply fails when the grid has no row.
QString campoDoEnvioNaTela(data::ClientDataSet *ds, const char *nome)
{
    if (!ds || !ds->active() || ds->isEmpty())
        return {};
    const data::Field *f = ds->findField(QLatin1String(nome));
    return f ? f->asString().trimmed() : QString();
}

// The exception's bytes are read as UTF-8, so the accents of Portuguese messages reach the screen
// intact.
QString textoDoErroNaTela(const std::exception &e) { return QString::fromUtf8(e.what()); }

void mensagemDeErroNaTela(const QString &texto)
{
    ui::messageBox(texto, ui::applicationTitle(), ui::MessageButtons::Ok, ui::MessageIcon::Error);
}

} // namespace

// Two paths. With EnvioRemotoCte at "SIM" the bills go to the server as a list and nothing is
// built or signed here. Otherwise the batch is checked, numbered, built, signed, sent and queried
// on this workstation, and CapturarValor takes in the answer. The checks run before a batch number
// is requested, so a batch refused by them takes none.
void TForm_CTe::EnviarCTe()
{
    const shell::TConfig &c = shell::Config();
    if (!ClientDataSet_CTe->active())
        return;

    // the branch's server sends: the marked bills are handed over
    if (c.EnvioRemotoCte.trimmed() == QLatin1String("SIM")) {
        // The count, the filling of the list and the server call share one try: a failure in any
        // of them shows its message and leaves the grid open, so the marked bills are still there
        // for another attempt.
        try {
            ClientDataSet_Geral->close();
            ClientDataSet_Geral->setCommandText(QStringLiteral(
                "Select COUNT(*) from Conhecimento where FilialLancamento=:FilialLancamento and CodigoDoErroCte=:CodigoDoErroCte"));
            ClientDataSet_Geral->setParam(QStringLiteral("FilialLancamento"), c.Filial.trimmed());
            ClientDataSet_Geral->setParam(QStringLiteral("CodigoDoErroCte"), QStringLiteral("ENV"));
            ClientDataSet_Geral->open();
            // COUNT(*) without grouping yields one row even when nothing matches, so field 0 is
            // read without an empty test; an empty queue gives 0.
            const int naFila = ClientDataSet_Geral->field(0)->value().toInt();
            ClientDataSet_Geral->close();
            // A filled optional is the refusal text. It is tested before the list is built, so a
            // refused request hands over nothing.
            if (const auto recusa = limiteDoEnvioRemoto(naFila)) {
                ui::showMessage(*recusa);
                return;
            }
            // Reopened and then emptied, the dataset keeps its columns but no rows, so bills of an
            // earlier handover do not travel again with this one.
            ClientDataSet_CTeRemoto->close();
            ClientDataSet_CTeRemoto->open();
            ClientDataSet_CTeRemoto->emptyDataSet();
            // The loop below walks the filtered view, so the filter has to be on before first().
            ClientDataSet_CTe->setFiltered(true);
            for (ClientDataSet_CTe->first(); !ClientDataSet_CTe->eof(); ClientDataSet_CTe->next()) {
                // Each bill is passed as the pair FilialLancamento and Controle; the rest of the
                // row stays here.
                ClientDataSet_CTeRemoto->append();
                ClientDataSet_CTeRemoto->fieldByName(QStringLiteral("FilialLancamento"))
                    ->setValue(ClientDataSet_CTe->fieldByName(QStringLiteral("FilialLancamento"))->value());
                ClientDataSet_CTeRemoto->fieldByName(QStringLiteral("Controle"))
                    ->setValue(ClientDataSet_CTe->fieldByName(QStringLiteral("Controle"))->value());
                ClientDataSet_CTeRemoto->post();
            }
            // One call carries the whole list, made after the last post(): with three marked bills
            // the server receives one dataset of three rows.
            m_operacional->appServer().call(QStringLiteral("PreparaCteParaEnvioRemoto"),
                                            {QVariant::fromValue(ClientDataSet_CTeRemoto->data())});
        } catch (const std::exception &e) {
            ui::showMessage(textoDoErroNaTela(e));
            return;
        }
        ui::showMessage(QStringLiteral("CT-e(s) enviado para o servidor remoto...Aguarde a resposta na tela de impressão de CTe."));
        // Closing the grid stops the same rows from being handed over twice: EnviarCTe returns at
        // once while this dataset is inactive, so a new search has to come first.
        ClientDataSet_CTe->close();
        return;
    }

    // 1
    renovaElementosPermitidos(c.NomeFantasia, caminhoNaInstalacao(QStringLiteral("C:\\Carrovelox 3.0\\Templates")));
    // 2
    if (const auto recusa = limiteDoLote(marcadas)) {
        ui::showMessage(*recusa);
        return;
    }
    // 3
    TabSet_Xml->setCurrentWidget(mFmtOutput);
    // From here on the check, the reuse of a batch number and the build work on the filtered rows.
    // The filter is set before isEmpty(), which would otherwise count unmarked bills too.
    ClientDataSet_CTe->setFiltered(true);
    if (ClientDataSet_CTe->isEmpty()) {
        ui::showMessage(QStringLiteral("Não há CT-e para Selecionado para ser Enviado..."));
        return;
    }
    // 4
    Action_Enviar->setEnabled(false);
    // 5: the server's date, the same day passes; a certificate that cannot be read signs nothing
    try {
        // A valid expiry held by the server wins, and the local certificate is then not consulted.
        // Otherwise ValidadeCertificado supplies the date; if it throws, the action ends in the
        // catch below. The comparison uses dataDoServidor, so a wrong workstation clock does not
        // decide it.
        const QDateTime validade = validadeNoServidor.isValid() ? validadeNoServidor : zazCTe1->ValidadeCertificado();
        if (const auto vencido = certificadoVencido(validade, dataDoServidor, c.Uf)) {
            mensagemDeErroNaTela(*vencido);
            return;
        }
    } catch (const std::exception &e) {
        mensagemDeErroNaTela(textoDoErroNaTela(e));
        return;
    }
    // 6
    try {
        // CapturarValor sends every row of this list to AtualizaRetornoXML, so bills of an earlier
        // batch must be gone before the build appends the new ones. A failure to empty it does not
        // stop the send.
        ClientDataSet_CloneCTe->emptyDataSet();
    } catch (const std::exception &) {
    }
    // 7
    RzPanel_Erros->clear();
    RzMemo_Erros->clear();
    shell::MostraProcessa(QStringLiteral("Aguarde! Analisando o Lote..."));
    QStringList erros;
    try {
        // The check gets the city lookup as a callback: it returns the IBGE code, or an empty
        // string when no city matches the name and state. ClientDataSet_Geral is shared with the
        // other queries of this screen, hence the close before the new command text and after the
        // read.
        erros = errosDoLote(*ClientDataSet_CTe, [this](const QString &cidade, const QString &uf) {
            ClientDataSet_Geral->close();
            ClientDataSet_Geral->setCommandText(QStringLiteral("Select CodigoIBGE from Cidade where Cidade=:Cidade and Uf=:Uf"));
            ClientDataSet_Geral->setParam(QStringLiteral("Cidade"), cidade);
            ClientDataSet_Geral->setParam(QStringLiteral("Uf"), uf);
            ClientDataSet_Geral->open();
            const QString codigo = ClientDataSet_Geral->isEmpty() ? QString() : ClientDataSet_Geral->field(0)->asString();
            ClientDataSet_Geral->close();
            return codigo;
        });
    } catch (const std::exception &e) {
        // The wait window is closed before any message is shown, here and in the other failure
        // branches, so that it does not outlive the action.
        shell::FechaProcessa();
        ui::showMessage(textoDoErroNaTela(e));
        return;
    }
    shell::FechaProcessa();
    // 8
    if (!erros.isEmpty()) {
        // One error per line, with the footer built from their number. The batch is refused as a
        // whole: one bill with an error keeps the others from being sent too.
        RzMemo_Erros->setPlainText(erros.join(u'\n'));
        RzPanel_Erros->setText(rodapeDosErros(erros.size()));
        PageControl_CTe->setCurrentIndex(1);
        // The filter comes off so the grid shows the unmarked bills again beside the refused ones.
        ClientDataSet_CTe->setFiltered(false);
        ClientDataSet_CTe->first();
        ui::showMessage(QLatin1String(MensagemLoteRejeitado));
        return;
    }
    // 9
    if (const auto proprio = loteReaproveitado(*ClientDataSet_CTe)) {
        // When the marked bills yield a batch number of their own it is used again and PegaLoteCTe
        // is not called.
        loteEmMaos = *proprio;
    } else {
        shell::MostraProcessa(QStringLiteral("Aguarde! Obtendo o Núemro do Lote..."));
        try {
            loteEmMaos = m_operacional->appServer().call(QStringLiteral("PegaLoteCTe"), {c.Filial, QStringLiteral("LOTE-CTE")}).toString();
        } catch (const std::exception &) {
            shell::FechaProcessa();
            ui::showMessage(QStringLiteral("Houve um erro ao tentar obter o próximo Lote de CT-e..."));
            return;
        }
        shell::FechaProcessa();
    }
    const QString lote = loteEmMaos.trimmed();
    // 10, 11: a failure of the build, the signing or the sending ends the action with its
    // message; bills the build numbered keep their number and key on the server
    QString retorno;
    // The order inside this try matters: build, show, sign, send, show the answer, keep the
    // receipt. A throw from the build or the signing skips the sending, and the method returns
    // before the receipt query.
    try {
        mFmtOutput->clear();
        mOutput->clear();
        mStatus->clear();
        shell::MostraProcessa(QStringLiteral("Aguarde! Montando o Lote de CT-e nº ") + lote);
        mostraRetorno(MontaLoteCTe(lote));
        escreveStatus(QStringLiteral("XML via DataSets gerado com sucesso."), true, false);
        // Emptied before the send, so that an answer without a receipt cannot leave the previous
        // batch's number here and make step 12 query the wrong batch.
        reciboEmMaos.clear();
        if (!lote.isEmpty()) {
            shell::MostraProcessa(QStringLiteral("Aguarde! Assinando e Enviando Lote de CTe nº ") + lote);
            escreveStatus(QStringLiteral("Enviando Lote de CTe..."), true, false);
            // The text to sign is taken from mOutput, where mostraRetorno has just put the built
            // XML; the display is therefore part of the data path, and it must be filled before
            // this line. The answer replaces that text a few lines below.
            QString xml = mOutput->toPlainText(), assinado;
            zazCTe1->AssinarCTe(xml, assinado);
            zazCTe1->EnviarCTe(lote, assinado, retorno);
            mostraRetorno(retorno);
            // the receipt must not be lost: a failure here is shown in the log, the query runs
            try {
                // The member is assigned before the server is called, so if storing the receipt
                // fails the number is still in hand for step 12 and for a later
                // ObterResultadoDoLote.
                reciboEmMaos = zazCTe1->ExtrairNumeroRecibo(retorno);
                if (!reciboEmMaos.trimmed().isEmpty())
                    m_operacional->appServer().call(QStringLiteral("AtualizaReciboCTe"),
                                                    {QVariant::fromValue(ClientDataSet_CTe->data()), reciboEmMaos.trimmed(), c.Login,
                                                     c.VersaoManualCTe, lote});
            } catch (const std::exception &e) {
                mmoLog->appendPlainText(QStringLiteral("Falha ao guardar o recibo ") + reciboEmMaos.trimmed() + QStringLiteral(": ") +
                                        textoDoErroNaTela(e));
            }
            escreveStatus(QStringLiteral("Envio de CT-e ok."), true, false);
        } else {
            shell::FechaProcessa();
            ui::showMessage(QStringLiteral("Verifique se o lote foi informado"));
        }
    } catch (const std::exception &e) {
        shell::FechaProcessa();
        ui::showMessage(textoDoErroNaTela(e));
        return;
    }
    // 12
    const QString recibo = reciboEmMaos.trimmed();
    // Without a receipt nothing is queried, but the method goes on: mOutput still holds the answer
    // to the send, and CapturarValor reads that.
    if (recibo.isEmpty()) {
        shell::FechaProcessa();
        ui::showMessage(QStringLiteral("Favor informar um recibo antes de prosseguir"));
    } else {
        try {
            shell::MostraProcessa(QStringLiteral("Aguarde! Consultando Recibo nº ") + recibo);
            escreveStatus(QStringLiteral("Consultando Recibo nº ") + recibo, true, false);
            // The answer to the query replaces the answer to the send in retorno, and
            // mostraRetorno puts it into mOutput for CapturarValor to parse.
            zazCTe1->ConsultarReciboCTe(recibo, retorno);
            mostraRetorno(retorno);
            escreveStatus(QStringLiteral("Consulta ok..."), true, false);
        } catch (const std::exception &e) {
            // The batch has already been sent when this fails. The receipt stays in reciboEmMaos,
            // so ObterResultadoDoLote can ask again without a new send.
            shell::FechaProcessa();
            escreveStatus(QStringLiteral(" falha"), false, true);
            ui::showMessage(textoDoErroNaTela(e));
            return;
        }
        shell::FechaProcessa();
    }
    // 13
    ComboBox_TipoDePesquisa->setCurrentIndex(int(TipoDePesquisa::PorLote));
    // Called directly because QComboBox signals only a change of index: with PorLote already
    // selected, setCurrentIndex would announce nothing.
    trocaTipoDePesquisa(int(TipoDePesquisa::PorLote));
    Edit_Lote->setText(lote);
    CapturarValor();
}

// The return processing over the answer in the memos.
void TForm_CTe::CapturarValor()
{
    const shell::TConfig &c = shell::Config();
    RespostaDoLote resposta;
    ResultadoDoRetorno resultado;
    try {
        // The input is whatever mOutput holds, so each caller shows its answer through
        // mostraRetorno first. An unreadable answer ends here, before the list, the server or the
        // grid is touched.
        resposta = leRespostaDoLote(mOutput->toPlainText());
    } catch (const std::exception &e) {
        ui::showMessage(QStringLiteral("Retorno do SEFAZ ilegível: ") + textoDoErroNaTela(e));
        return;
    }
    // The callback below looks in this folder for the bill's file, named by its trimmed key plus
    // "-cte.xml": key K is read from K-cte.xml.
    const QString pasta = zazCTe1->DiretorioXmlTomadorServico();
    try {
        // a missing file ends the processing: what was read stays in the list only
        resultado = aplicaRespostaAoLote(resposta, *ClientDataSet_CloneCTe, [&pasta](const QString &chave) {
            return fiscal::LerArquivoLiberado(QDir(pasta).filePath(chave.trimmed() + QStringLiteral("-cte.xml")));
        });
        // The warnings are logged before the server call, so they remain readable if storing the
        // return fails.
        for (const QString &aviso : resultado.avisos)
            mmoLog->appendPlainText(aviso);
        if (!ClientDataSet_CloneCTe->isEmpty()) {
            // The server stores first and the grid is updated afterwards; if the call throws, the
            // grid keeps its old values and does not show a result that was not stored. An empty
            // list skips both.
            m_operacional->appServer().call(QStringLiteral("AtualizaRetornoXML"), {c.Login, QVariant::fromValue(ClientDataSet_CloneCTe->data())});
            copiaParaAGrade(*ClientDataSet_CloneCTe, *ClientDataSet_CTe, resultado.porProtocolo);
        }
    } catch (const std::exception &e) {
        ui::showMessage(textoDoErroNaTela(e));
        return;
    }
    // the endorsement copy of the batch's authorised CT-e
    if (!pastaDeAverbacao.trimmed().isEmpty()) {
        QList<QPair<QString, QString>> autorizados;
        // A path that is not a folder skips the query, yet averbaLote still runs with an empty
        // list and decides which message, if any, the user gets.
        if (QFileInfo(QDir::fromNativeSeparators(pastaDeAverbacao.trimmed())).isDir()) {
            try {
                ClientDataSet_Geral->close();
                ClientDataSet_Geral->setCommandText(QStringLiteral(
                    "Select DACTE, XML_CTe from Conhecimento where FilialLancamento=:FilialLancamento and NumeroDoLote=:NumeroDoLote "
                    "and CodigoDoErroCte=:CodigoDoErroCte"));
                ClientDataSet_Geral->setParam(QStringLiteral("FilialLancamento"), c.Filial);
                // The batch comes from loteEmMaos, not from the grid, so callers set it
                // beforehand. The query has to follow AtualizaRetornoXML, because it selects by
                // the status "100" stored on the server.
                ClientDataSet_Geral->setParam(QStringLiteral("NumeroDoLote"), loteEmMaos.trimmed());
                ClientDataSet_Geral->setParam(QStringLiteral("CodigoDoErroCte"), QStringLiteral("100"));
                ClientDataSet_Geral->open();
                for (ClientDataSet_Geral->first(); !ClientDataSet_Geral->eof(); ClientDataSet_Geral->next())
                    autorizados << qMakePair(ClientDataSet_Geral->field(0)->asString(), ClientDataSet_Geral->field(1)->asString());
                ClientDataSet_Geral->close();
            } catch (const std::exception &e) {
                // A failed query is only logged; the pairs read up to then are still passed on.
                mmoLog->appendPlainText(textoDoErroNaTela(e));
            }
        }
        const Averbacao a = averbaLote(pastaDeAverbacao, autorizados);
        if (a.mensagem)
            ui::showMessage(*a.mensagem);
    }
    // a batch refused for its schema is recorded with the XML the build left
    if (campoDoEnvioNaTela(ClientDataSet_CTe, "CodigoDoErroCte") == QLatin1String("225")) {
        // Status and batch come from the grid's current row, after copiaParaAGrade has had its
        // chance to update it.
        QString lote = campoDoEnvioNaTela(ClientDataSet_CTe, "NumeroDoLote");
        if (lote.isEmpty())
            lote = loteEmMaos.trimmed();   // a bill first numbered in this batch shows no batch in the grid yet
        // The XML is taken from Memo_LoteFalhaNoSchema because mOutput holds the answer by now. A
        // failure here is shown but undoes nothing stored above.
        try {
            m_operacional->appServer().call(QStringLiteral("AtualizaFalhaNoSchema"),
                                            {campoDoEnvioNaTela(ClientDataSet_CTe, "FilialLancamento"), lote,
                                             Memo_LoteFalhaNoSchema->toPlainText(), QStringLiteral("225")});
        } catch (const std::exception &e) {
            ui::showMessage(textoDoErroNaTela(e));
        }
    }
}

// Asks for the service status first and queries the receipt only when a status code came back that
// is neither 108 nor 109. The result then goes through consultaRecibo and CapturarValor, as after
// a send.
void TForm_CTe::ObterResultadoDoLote()
{
    const shell::TConfig &c = shell::Config();
    // 1
    mFmtOutput->clear();
    mStatus->clear();
    escreveStatus(QStringLiteral("Verificando status..."), true, false);
    // The failure is remembered instead of shown at once, so that the hint about the certificate
    // can appear before the technical message.
    bool falhou = false;
    QString erro;
    try {
        QString retorno;
        zazCTe1->StatusDoServico(retorno);
        mostraRetorno(retorno);
        escreveStatus(QStringLiteral("Status do Serviço OK."), true, false);
    } catch (const std::exception &e) {
        falhou = true;
        erro = textoDoErroNaTela(e);
    }
    // 2
    const QString codigo = codigoDoStatusDoServico(mFmtOutput->toPlainText());
    // The code has been taken from this memo just above, so the clearing must stay after that
    // read. The memo was also emptied at the start, so a failed status call cannot leave an older
    // code to be read.
    mFmtOutput->clear();
    mStatus->clear();
    if (codigo.isEmpty())
        mensagemDeErroNaTela(QStringLiteral("Seu certificado digital pode não estar instalado corretamente nesta máquina."));
    if (falhou) {
        ui::showMessage(erro);
        return;
    }
    // 3
    if (codigo == QLatin1String("108")) {
        mensagemDeErroNaTela(QStringLiteral("Serviço paralisado momentaneamente (curto prazo)."));
        return;
    }
    if (codigo == QLatin1String("109")) {
        mensagemDeErroNaTela(QStringLiteral("Serviço paralisado em previsão."));
        return;
    }
    // An empty code stops here even when the status call did not throw; the certificate message
    // has been shown already.
    if (codigo.isEmpty() || !ClientDataSet_CTe->active() || ClientDataSet_CTe->isEmpty())
        return;
    // 4
    try {
        // Same need as in EnviarCTe: the list may hold just the bills of this query, since all of
        // it is sent to the server.
        ClientDataSet_CloneCTe->emptyDataSet();
    } catch (const std::exception &) {
    }
    const QString loteDaLinha = campoDoEnvioNaTela(ClientDataSet_CTe, "NumeroDoLote");
    // the endorsement copy and the search below need the batch queried, also after a restart
    if (!loteDaLinha.isEmpty())
        loteEmMaos = loteDaLinha;
    shell::MostraProcessa(QStringLiteral("Aguarde! Consultando Lote nº ") + loteDaLinha);
    copiaParaALista(*ClientDataSet_CTe, *ClientDataSet_CloneCTe, c.VersaoManualCTe, false);
    // The cursor moves to the last row, so the receipt below is read from that row, while
    // loteDaLinha was taken from the row the user stood on.
    ClientDataSet_CTe->last();
    TabSet_Xml->setCurrentWidget(mFmtOutput);
    // 5: the grid shows no receipt for bills numbered by this screen's own send: the one in hand
    QString recibo = campoDoEnvioNaTela(ClientDataSet_CTe, "NumeroDoRecibo");
    if (recibo.isEmpty())
        recibo = reciboEmMaos.trimmed();
    if (!recibo.isEmpty()) {
        // On false the failure has been shown and the wait window closed, so leaving is enough;
        // the search fields keep what the user had.
        if (!consultaRecibo(recibo, loteDaLinha))
            return;
    }
    // 6
    shell::FechaProcessa();
    ComboBox_TipoDePesquisa->setCurrentIndex(int(TipoDePesquisa::PorLote));
    trocaTipoDePesquisa(int(TipoDePesquisa::PorLote));
    Edit_Lote->setText(loteEmMaos.trimmed());
}

// True means that the query itself did not throw. CapturarValor shows its own failures and returns
// normally, so true does not prove that the return was stored.
bool TForm_CTe::consultaRecibo(const QString &recibo, const QString &lote)
{
    try {
        escreveStatus(QStringLiteral("Consultando Recibo nº ") + recibo + QStringLiteral(" Lote nº ") + lote, true, false);
        QString retorno;
        zazCTe1->ConsultarReciboCTe(recibo, retorno);
        mostraRetorno(retorno);
        // Closed before CapturarValor, which may open message boxes of its own.
        shell::FechaProcessa();
        CapturarValor();
    } catch (const std::exception &e) {
        shell::FechaProcessa();
        // Appended to the line written before the query: receipt 123 of batch 45 ends as
        // "Consultando Recibo nº 123 Lote nº 45 falha".
        escreveStatus(QStringLiteral(" falha"), false, true);
        ui::showMessage(textoDoErroNaTela(e));
        return false;
    }
    return true;
}

void TForm_CTe::ObterXmlDesteCTe()
{
    const shell::TConfig &c = shell::Config();
    if (!ClientDataSet_CTe->active() || ClientDataSet_CTe->isEmpty())
        return;
    // 1
    const QString status = campoDoEnvioNaTela(ClientDataSet_CTe, "CodigoDoErroCte");
    // Three statuses let the query through; an empty status, as from a bill without one, is
    // refused as well.
    if (status != QLatin1String("103") && status != QLatin1String("104") && status != QLatin1String("105")) {
        ui::showMessage(QStringLiteral("O Status deste registro não permite esta ação!"));
        return;
    }
    // 2
    const QString recibo = campoDoEnvioNaTela(ClientDataSet_CTe, "NumeroDoRecibo");
    // The receipt must be the row's own. Unlike ObterResultadoDoLote there is no fallback to
    // reciboEmMaos, which could belong to another bill's batch.
    if (recibo.isEmpty()) {
        ui::showMessage(QStringLiteral("Náo há número de Recibo deste Ct-e para obtenção de XML junto ao SEFAZ...") + u'\r' +
                        QStringLiteral("OBS: Muito provavelmente este CT-e ainda não foi enviado ao SEFAZ..."));
        return;
    }
    // 3
    const QString lote = campoDoEnvioNaTela(ClientDataSet_CTe, "NumeroDoLote");
    // CapturarValor selects the endorsement copies by loteEmMaos, so it has to follow the bill
    // being queried. A row without a batch leaves the previous value.
    if (!lote.isEmpty())
        loteEmMaos = lote;
    try {
        ClientDataSet_CloneCTe->emptyDataSet();
    } catch (const std::exception &) {
    }
    // The last argument is true here and false in ObterResultadoDoLote, the one difference between
    // the two fillings of the list apart from their rows.
    copiaParaALista(*ClientDataSet_CTe, *ClientDataSet_CloneCTe, c.VersaoManualCTe, true);
    shell::MostraProcessa(QStringLiteral("Aguarde! Consultando Lote nº ") + lote);
    TabSet_Xml->setCurrentWidget(mFmtOutput);
    // 4
    if (!consultaRecibo(recibo, lote))
        return;
    ComboBox_TipoDePesquisa->setCurrentIndex(int(TipoDePesquisa::PorLote));
    trocaTipoDePesquisa(int(TipoDePesquisa::PorLote));
    Edit_Lote->setText(loteEmMaos.trimmed());
}

// The file's authorisation is proved and stored by the server (AutorizaXmlLocalCTe), never by
// a client's UPDATE: a file that does not prove it is refused with the server's message.
void TForm_CTe::ObterXmlLocal()
{
    if (!ClientDataSet_CTe->active() || ClientDataSet_CTe->isEmpty())
        return;
    if (campoDoEnvioNaTela(ClientDataSet_CTe, "CodigoDoErroCte") != QLatin1String("105")) {
        ui::showMessage(QStringLiteral("O Status do CT-e não permite esta operação"));
        return;
    }
    // Same folder and naming as CapturarValor uses: the bill's DACTE value followed by "-cte.xml".
    const QString arquivo = QDir(zazCTe1->DiretorioXmlTomadorServico())
                                .filePath(campoDoEnvioNaTela(ClientDataSet_CTe, "DACTE") + QStringLiteral("-cte.xml"));
    // DACTE is tested apart because an empty one would still form a file name, "-cte.xml",
    // belonging to no bill.
    if (campoDoEnvioNaTela(ClientDataSet_CTe, "DACTE").isEmpty() || !QFileInfo(arquivo).isFile()) {
        ui::showMessage(QStringLiteral("O arquivo solicitado não se encontra nesta estação de trabalho"));
        return;
    }
    try {
        const QString xml = fiscal::LerArquivoLiberado(arquivo);
        // The bill is identified by FilialLancamento and Controle, and the file's text goes along
        // as read. A refusal arrives as an exception and returns before the grid is changed.
        m_operacional->appServer().call(QStringLiteral("AutorizaXmlLocalCTe"),
                                        {campoDoEnvioNaTela(ClientDataSet_CTe, "FilialLancamento"),
                                         campoDoEnvioNaTela(ClientDataSet_CTe, "Controle"), xml});
    } catch (const std::exception &e) {
        ui::showMessage(textoDoErroNaTela(e));
        return;
    }
    // Reached only after the server accepted the file. These lines bring the open grid into step
    // with it, sparing a new search; leaving them out would keep the row at "105" and let the
    // action be repeated.
    ClientDataSet_CTe->edit();
    ClientDataSet_CTe->fieldByName(QStringLiteral("CodigoDoErroCte"))->setAsString(QStringLiteral("100"));
    ClientDataSet_CTe->fieldByName(QStringLiteral("DescricaoDoErro"))->setAsString(QStringLiteral("Autorizado o uso do CT-e"));
    ClientDataSet_CTe->post();
}

} // namespace cv::cte

// The MDF-e sending screen against the fake tax authority, on each engine (SQLite here,
// PostgreSQL with the test command's cluster), for a branch whose certificate the server keeps
// (the server signs and sends): a seeded trip sent and authorised with its
// DAMDFE, a batch left in processing completed by "Obter Resultado", a rejection, an answer
// without status, the cancellation, the local recovery, and the checks before sending.
#include "manifests/tests/EnvioDeMDFeFixture.h"

#include <QAbstractItemModel>
#include <QTableView>

#include <algorithm>

using namespace cv;
using manifests::mdfe::TForm_EnvioDeMDFe;
using test::FakeSefaz;

namespace {

TEST_F(EnvioDeMDFe, aSeededTripIsSentAuthorisedAndShown)
{
    sefaz.setPendingQueries(0);
    abre();
    ASSERT_TRUE(tela->dxBarButton_Enviar->isEnabled());
    EXPECT_FALSE(tela->dxBarButton_Cancelar->isEnabled());
    tela->Enviar();
    ASSERT_EQ(valor("CodigoDoErroMDFe"), "100") << mensagens.texts().join(u'\n').toStdString();

    // the batch the authority received: valid, signed, and its key is the one stored
    const QString chave = chaveDoLoteRecebido();
    ASSERT_EQ(chave.size(), 44);
    EXPECT_EQ(valor("DAMDFE"), chave);
    EXPECT_FALSE(valor("NumeroDoRecibo").isEmpty());
    EXPECT_FALSE(valor("NumeroDoProtocolo").isEmpty());
    EXPECT_EQ(valor("NumeroDoLote"), "00000009");
    EXPECT_TRUE(valor("XML_MDFe").contains(QStringLiteral("<protMDFe")));
    for (const FakeSefaz::Request &r : sefaz.requests())
        if (r.path == FakeSefaz::pathOf(FakeSefaz::Service::MdfeRecepcao)) {
            const QString arquivo = QDir(home.path()).filePath(QStringLiteral("lote-recebido.xml"));
            QFile out(arquivo);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(r.document.toUtf8());
            out.close();
            QString saida;
            EXPECT_TRUE(test::xmlsecVerifies(arquivo, QStringLiteral("infMDFe"), test::testPki().caPem, &saida))
                << saida.toStdString();
        }
    // signed and sent by the server, which keeps the branch's certificate: no PIN and no file on
    // this workstation; the row in memory and the DAMDFE laid out
    EXPECT_FALSE(QFile::exists(QDir(home.path()).filePath(QStringLiteral("xmldestinatario/") + chave + QStringLiteral("-mdfe.xml"))));
    EXPECT_EQ(tela->ClientDataSet_ViagemManifesto->fieldByName("CodigoDoErroMDFe")->asString().trimmed(), "100");
    EXPECT_EQ(tela->ClientDataSet_ViagemManifesto->fieldByName("DAMDFE")->asString().trimmed(), chave);
    EXPECT_EQ(tela->ClientDataSet_Viagem->changeCount(), 0);
    EXPECT_GE(paginasDoDamdfe, 1);
    EXPECT_TRUE(xmlVisto.contains(chave));
    if (const QString pasta = qEnvironmentVariable("CV_SHOTS"); !pasta.isEmpty()) {
        tela->resize(1280, 900);
        tela->PageControl_Envio->setCurrentIndex(1);
        tela->grab().save(QDir(pasta).filePath(QStringLiteral("envio-autorizado.png")));
    }
    // authorised: only the cancellation is offered
    EXPECT_FALSE(tela->dxBarButton_Enviar->isEnabled());
    EXPECT_TRUE(tela->dxBarButton_Cancelar->isEnabled());
}

TEST_F(EnvioDeMDFe, aBatchInProcessingIsCompletedByObterResultado)
{
    // more answers "in processing" than the server asks for at the sending
    sefaz.setPendingQueries(5);
    abre();
    tela->Enviar();
    EXPECT_EQ(valor("CodigoDoErroMDFe"), "105") << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(valor("DAMDFE"), "");
    // only the MDF-e the branch signed is kept, waiting for its protocol
    EXPECT_TRUE(valor("XML_MDFe").startsWith(QStringLiteral("<MDFe"))) << valor("XML_MDFe").left(80).toStdString();
    EXPECT_FALSE(valor("XML_MDFe").contains(QStringLiteral("protMDFe")));
    ASSERT_TRUE(tela->dxBarButton_ObeterREsultadoDoMDFe->isEnabled());
    // the key comes from the answer: the row had none
    tela->ObterResultado();
    EXPECT_EQ(valor("CodigoDoErroMDFe"), "100") << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(valor("DAMDFE"), chaveDoLoteRecebido());
    EXPECT_TRUE(valor("XML_MDFe").contains(QStringLiteral("protMDFe")));
}

TEST_F(EnvioDeMDFe, aRejectionIsStoredAndSendingOfferedAgain)
{
    sefaz.setPendingQueries(0);
    sefaz.setMdfeProtocolStatus(204);
    abre();
    tela->Enviar();
    EXPECT_EQ(valor("CodigoDoErroMDFe"), "204");
    EXPECT_EQ(valor("XML_MDFe"), "");
    EXPECT_TRUE(tela->dxBarButton_Enviar->isEnabled());
}

TEST_F(EnvioDeMDFe, anAnswerWithoutStatusStoresNothing)
{
    sefaz.setPendingQueries(0);
    sefaz.setMdfeReceiptWithoutStatus(true);
    abre();
    mensagens.clear();
    tela->Enviar();
    // the batch's answer is kept as the authority gave it; the receipt's, without status, stores nothing
    EXPECT_EQ(valor("CodigoDoErroMDFe"), "103");
    EXPECT_FALSE(valor("NumeroDoRecibo").isEmpty());
    EXPECT_FALSE(valor("XML_MDFe").contains(QStringLiteral("protMDFe")));
    EXPECT_TRUE(tela->dxBarButton_ObeterREsultadoDoMDFe->isEnabled());
    ASSERT_FALSE(mensagens.messages.isEmpty());
    EXPECT_TRUE(mensagens.messages.last().text.contains(QStringLiteral("sem status")) ||
                mensagens.messages.last().text.contains(QStringLiteral("não tem status")))
        << mensagens.messages.last().text.toStdString();
}

TEST_F(EnvioDeMDFe, cancellationMarksTheManifestOnlyOnARegisteredEvent)
{
    sefaz.setPendingQueries(0);
    abre();
    tela->Enviar();
    ASSERT_EQ(valor("CodigoDoErroMDFe"), "100");
    QStringList respostas;
    tela->pedeTexto = [&](const QString &, const QString &, const QString &) -> std::optional<QString> { return respostas.takeFirst(); };

    struct Caso {
        const char *nome;
        QString justificativa;
        bool pergunta;
        int rejeicao;
        const char *status;
    };
    const Caso casos[] = {
        {"14 characters are refused before asking", QStringLiteral("  Carga devolvi  "), false, 0, "100"},
        {"a rejected event leaves it authorised", QStringLiteral("Carga devolvida"), true, 631, "100"},
        {"15 characters and a registered event cancel it", QStringLiteral("Carga devolvida"), true, 0, "101"},
    };
    for (const Caso &k : casos) {
        sefaz.setMdfeEventRejection(k.rejeicao);
        respostas = {k.justificativa};
        mensagens.clear();
        if (k.pergunta)
            mensagens.answerYes();
        tela->Cancelar();
        EXPECT_EQ(valor("CodigoDoErroMDFe"), k.status) << k.nome;
        EXPECT_EQ(mensagens.messages.size() >= 1 && mensagens.messages.first().buttons == ui::MessageButtons::YesNo, k.pergunta)
            << k.nome;
    }
    EXPECT_FALSE(valor("ProtocoloDeCancelamento").isEmpty());
    EXPECT_EQ(tela->ClientDataSet_ViagemManifesto->fieldByName("DescricaoDoErro")->asString().trimmed(),
              QString::fromUtf8("Cancelamento de MDF-e homologado"));
}

TEST_F(EnvioDeMDFe, theLocalFolderRecoversOnlyTheManifestsAuthorisedFile)
{
    sefaz.setPendingQueries(0);
    abre();
    tela->Enviar();
    ASSERT_EQ(valor("CodigoDoErroMDFe"), "100");
    const QString chave = valor("DAMDFE");
    const QDir pasta(QDir(home.path()).filePath(QStringLiteral("xmldestinatario")));
    const QString autorizado = pasta.filePath(chave + QStringLiteral("-mdfe.xml"));
    // the server received the authorised file: the folder holds it as a workstation that sent it would
    QDir().mkpath(pasta.path());
    {
        QFile f(autorizado);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(valor("XML_MDFe").toUtf8());
    }
    // the row as a batch still in processing left it: no key
    exec("UPDATE ViagemManifesto SET CodigoDoErroMDFe='105', DAMDFE=NULL, XML_MDFe=NULL, NumeroDoProtocolo=NULL");
    // a forged file of the same number first in name order: examined, refused, the next one taken
    QString falso = chave;
    falso.replace(35, 8, QStringLiteral("00000000"));
    QFile::copy(autorizado, pasta.filePath(falso.left(34) + QStringLiteral("0-mdfe.xml")));
    QFile::rename(autorizado, pasta.filePath(chave + QStringLiteral("-mdfe.xml")));
    pesquisa();
    tela->ObterXMLLocal();
    EXPECT_EQ(valor("CodigoDoErroMDFe"), "100") << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(valor("DAMDFE"), chave);
}

// The checks before anything is built: each refusal names its reason and nothing goes out.
TEST_F(EnvioDeMDFe, sendingChecksRefuseBeforeBuilding)
{
    struct Caso {
        const char *nome;
        const char *sql, *desfaz;
        const char *mensagem;
    };
    const Caso casos[] = {
        {"no CT-e", "DELETE FROM ViagemManifestoConhecimento", nullptr, "não possui nenhum CT-e"},
        {"city without IBGE code", "UPDATE CIDADE SET CodigoIBGE=NULL WHERE Cidade='CAMPINAS'",
         "UPDATE CIDADE SET CodigoIBGE='35.095.02' WHERE Cidade='CAMPINAS'", "CAMPINAS/SP"},
        {"blank vehicle state", "UPDATE Veiculo SET Uf=NULL", "UPDATE Veiculo SET Uf='SP'", "(Primeira Placa) MDF-1001"},
        {"blank owner state", "UPDATE MotoristaProprietario SET Uf=NULL WHERE CnpjCpf='44.555.666/0001-72'",
         "UPDATE MotoristaProprietario SET Uf='SP'", "CNPJ/CPF 44.555.666/0001-72"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        exec(k.sql);
        delete tela;
        tela = nullptr;
        abre();
        mensagens.clear();
        sefaz.clearRequests();
        tela->Enviar();
        if (k.desfaz)
            exec(k.desfaz);
        else
            vinculaCTe();
        ASSERT_FALSE(mensagens.messages.isEmpty());
        EXPECT_TRUE(mensagens.messages.last().text.contains(QString::fromUtf8(k.mensagem)))
            << mensagens.messages.last().text.toStdString();
        EXPECT_EQ(mensagens.messages.last().icon, ui::MessageIcon::Error);
        EXPECT_TRUE(sefaz.requests().isEmpty());
        EXPECT_EQ(valor("CodigoDoErroMDFe"), "000");
    }
}

// An owner changed on the vehicle since the trip was saved: the trip is corrected, nothing is
// sent; a new search and a second press send.
TEST_F(EnvioDeMDFe, aChangedOwnerIsCorrectedFirstAndSentOnTheSecondPress)
{
    sefaz.setPendingQueries(0);
    exec("INSERT INTO MotoristaProprietario (CnpjCpf, Nome, Uf, IE) VALUES ('55.666.777/0001-00', 'NOVO DONO', 'SP', '333.444.555.666')");
    exec("UPDATE Veiculo SET Proprietario='55.666.777/0001-00'");
    abre();
    mensagens.clear();
    tela->Enviar();
    EXPECT_EQ(b->scalar(QStringLiteral("SELECT Proprietario FROM Viagem")).toString().trimmed(), "55.666.777/0001-00");
    ASSERT_FALSE(mensagens.messages.isEmpty());
    EXPECT_TRUE(mensagens.messages.first().text.contains(QString::fromUtf8("proprietário da primeira placa")));
    EXPECT_FALSE(tela->ClientDataSet_Viagem->active());
    EXPECT_TRUE(sefaz.requests().isEmpty());
    EXPECT_EQ(valor("CodigoDoErroMDFe"), "000");
    pesquisa();
    tela->Enviar();
    EXPECT_EQ(valor("CodigoDoErroMDFe"), "100") << mensagens.texts().join(u'\n').toStdString();
}

// The closing event takes the place of the manifest's unloading city, at the server's time,
// and is recorded on the manifest; the situation query stores nothing.
TEST_F(EnvioDeMDFe, closingUsesTheManifestsUnloadingCityAndIsRecorded)
{
    sefaz.setPendingQueries(0);
    abre();
    tela->Enviar();
    ASSERT_EQ(valor("CodigoDoErroMDFe"), "100");
    const QString chave = valor("DAMDFE");
    QStringList respostas{chave};
    tela->pedeTexto = [&](const QString &, const QString &, const QString &) -> std::optional<QString> { return respostas.takeFirst(); };
    tela->Ajuda();
    EXPECT_TRUE(tela->mFmtOutput->toPlainText().contains(QStringLiteral("retConsSitMDFe")));
    EXPECT_EQ(valor("CodigoDoErroMDFe"), "100");

    // the boxes open with the key and protocol of the manifest under the cursor: the clerk only confirms
    sefaz.clearRequests();
    QStringList oferecidos;
    tela->pedeTexto = [&](const QString &, const QString &, const QString &inicial) -> std::optional<QString> {
        oferecidos << inicial;
        return inicial;
    };
    mensagens.clear();
    tela->Encerrar();
    EXPECT_EQ(oferecidos, QStringList({chave, valor("NumeroDoProtocolo")}));
    EXPECT_FALSE(chave.isEmpty());
    // the closing event the server sent, whose answer needs no query of its own
    ASSERT_EQ(sefaz.requests().size(), 1);
    EXPECT_EQ(sefaz.requests().first().path, FakeSefaz::pathOf(FakeSefaz::Service::MdfeRecepcaoEvento));
    const xml::Document evento = xml::Document::parse(sefaz.requests().first().document);
    auto campo = [&](const char *nome) {
        return evento.evaluateString(QStringLiteral("string(//*[local-name()='%1'])").arg(QLatin1String(nome)));
    };
    EXPECT_EQ(campo("cUF"), "35");
    EXPECT_EQ(campo("cMun"), "3509502");
    EXPECT_EQ(campo("dtEnc"), "2026-12-17");
    EXPECT_TRUE(campo("dhEvento").startsWith(QStringLiteral("2026-12-17T10:30")));
    EXPECT_EQ(valor("CodigoDoErroMDFe"), "135") << mensagens.texts().join(u'\n').toStdString();
    // the clerk is told the closing is registered, and the row under the cursor says so too
    ASSERT_FALSE(mensagens.texts().isEmpty());
    EXPECT_TRUE(mensagens.texts().last().startsWith(QString::fromUtf8("Encerramento do MDF-e nº ")))
        << mensagens.texts().last().toStdString();
    EXPECT_TRUE(mensagens.texts().last().contains(QStringLiteral("registrado pelo SEFAZ")));
    EXPECT_EQ(tela->ClientDataSet_ViagemManifesto->fieldByName(QStringLiteral("CodigoDoErroMDFe"))->asString().trimmed(), "135");

    // a second closing of the same manifest: the authority refuses, nothing is said to be registered
    tela->pedeTexto = [&](const QString &, const QString &, const QString &inicial) -> std::optional<QString> {
        return inicial.isEmpty() ? std::optional<QString>(chave) : inicial;
    };
    mensagens.clear();
    tela->Encerrar();
    for (const QString &m : mensagens.texts())
        EXPECT_FALSE(m.contains(QStringLiteral("registrado pelo SEFAZ"))) << m.toStdString();
}

TEST_F(EnvioDeMDFe, importIsOfferedToMasterOnlyAndACancelledDialogChangesNothing)
{
    struct Caso {
        const char *login, *instalacao;
        bool mostra;
    };
    const Caso casos[] = {{"MASTER", "DEMONSTRACAO", true}, {"JOAO", "DEMONSTRACAO", false}, {"JOAO", " MASTER ", true}};
    for (const Caso &k : casos) {
        shell::Config().Login = QLatin1String(k.login);
        shell::Config().NomeFantasia = QLatin1String(k.instalacao);
        delete tela;
        tela = new TForm_EnvioDeMDFe(&f->broker(remote::identity::Operacional), &f->broker(remote::identity::Licenca));
        EXPECT_EQ(tela->dxBarButton_ImportarMDFe->isVisible(), k.mostra)
            << k.login << "/" << k.instalacao;
    }
    QStringList respostas{QStringLiteral("35261211222333000181580010000000091000000097"), QStringLiteral("135260000000077")};
    tela->pedeTexto = [&](const QString &, const QString &, const QString &) -> std::optional<QString> { return respostas.takeFirst(); };
    tela->escolheArquivo = [] { return QString(); };
    tela->ImportarMDFe();
    EXPECT_EQ(valor("CodigoDoErroMDFe"), "000");
    EXPECT_TRUE(tela->Memo_Xml->toPlainText().isEmpty());
}

// A manifest without unloading city: the prompt's city is written on the manifest and the
// sending goes on with it.
TEST_F(EnvioDeMDFe, aMissingDestinationIsAskedWrittenAndSent)
{
    sefaz.setPendingQueries(0);
    exec("UPDATE ViagemManifesto SET CidadeDestino=NULL, UfDestino=NULL");
    abre();
    int perguntas = 0;
    tela->solicitaUfCidade = [&] {
        ++perguntas;
        return std::pair{QStringLiteral("SP"), QStringLiteral("CAMPINAS")};
    };
    tela->Enviar();
    EXPECT_EQ(perguntas, 1);
    EXPECT_EQ(valor("CidadeDestino"), "CAMPINAS");
    EXPECT_EQ(valor("UfDestino"), "SP");
    EXPECT_EQ(valor("CodigoDoErroMDFe"), "100") << mensagens.texts().join(u'\n').toStdString();
}

// "Capturar Valor" on an authorisation whose file the component did not write: the capture
// ends before anything reaches the server.
TEST_F(EnvioDeMDFe, anAuthorisationWithoutItsFileStoresNothing)
{
    abre();
    tela->mFmtOutput->setPlainText(QStringLiteral(
        "<retConsReciMDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\"><cStat>104</cStat><protMDFe><infProt><chMDFe>"
        "35261211222333000181580010000000091000000097</chMDFe><nProt>135260000000001</nProt><cStat>100</cStat></infProt>"
        "</protMDFe></retConsReciMDFe>"));
    tela->edtId->setText(QStringLiteral("35261211222333000181580010000000091000000097"));
    mensagens.clear();
    tela->btnCapturaValor->click();
    EXPECT_EQ(valor("CodigoDoErroMDFe"), "000");
    EXPECT_EQ(valor("DAMDFE"), "");
    ASSERT_EQ(mensagens.messages.size(), 1);
    EXPECT_EQ(mensagens.messages.first().icon, ui::MessageIcon::Error);
    EXPECT_EQ(tela->ClientDataSet_ViagemManifesto->fieldByName("CodigoDoErroMDFe")->asString().trimmed(), "000");
}

} // namespace

// The sending screen's CT-e grid shows a bill's weight and amount by the MDF-e grids' pictures,
// with the Brazilian separators, as the emission screen does.
TEST_F(EnvioDeMDFe, theCTeGridShowsWeightAndAmountWithTheDecimalComma)
{
    struct Caso {
        double peso, valor;
        const char *pesoVisto, *valorVisto;
    };
    const Caso casos[] = {{120.5, 3500.0, "120,500", "3.500,00"}, {1234.5678, 1234567.891, "1234,568", "1.234.567,89"}, {0.0, 0.5, "0,000", "0,50"}};
    abre();
    for (const Caso &k : casos) {
        for (const char *tabela : {"ViagemManifestoConhecimento", "CONHECIMENTO"})
            b->exec(QStringLiteral("UPDATE %1 SET Peso=:P, ValorDaNota=:V").arg(QLatin1String(tabela)),
                    {data::Param{QStringLiteral("P"), k.peso}, data::Param{QStringLiteral("V"), k.valor}});
        pesquisa();
        QAbstractItemModel *m = tela->DBGrid_CTe->model();
        ASSERT_GT(m->rowCount(), 0);
        int peso = -1, valor = -1;
        for (int c = 0; c < m->columnCount(); ++c) {
            const QString titulo = m->headerData(c, Qt::Horizontal).toString();
            if (titulo == QLatin1String("Peso"))
                peso = c;
            else if (titulo == QLatin1String("Valor da Nota"))
                valor = c;
        }
        ASSERT_GE(std::min(peso, valor), 0);
        EXPECT_EQ(m->index(0, peso).data().toString(), QLatin1String(k.pesoVisto)) << k.peso;
        EXPECT_EQ(m->index(0, valor).data().toString(), QLatin1String(k.valorVisto)) << k.valor;
    }
}

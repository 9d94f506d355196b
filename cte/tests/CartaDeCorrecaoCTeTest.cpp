// The correction letter screen on the in-process server over SQLite or a fresh PostgreSQL
// database, its CT-e component talking to the fake tax authority: letters and items numbered by
// the server, the newest letter sent with every correction so far, validated and signed, its
// registration recorded under the server's proof, the refusals before and from SEFAZ, the
// searches, and the print of the newest letter on a print screen made once.
#include "cte/CartaDeCorrecaoCTe.h"
#include "cte/ChaveCCe.h"
#include "cte/ImprimeCartaDeCorrecao.h"
#include "cte/tests/SefazDeTeste.h"
#include "cte/tests/TelaNoBanco.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataNavigator.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/xml/SchemaCache.h"
#include "platform/xml/XmlDocument.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/SefazDeTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestPki.h"
#include "tests/support/TextoDoPdf.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::cte;

namespace {

// The access key ties the fixture together: it is the DACTE of the one bill in CONHECIMENTO, the
// CT-e the fake authority holds, and the name of the letter's XML file. It contains the branch's
// CNPJ digits 11222333000181 and the bill number 401, so changing it means changing the rows in
// SetUp too.
const QString kChaveDaCarta = QStringLiteral("35261211222333000181570010000004011000004013");
const QString kCte = QStringLiteral("http://www.portalfiscal.inf.br/cte");
// SetUp fixes the server's clock at this moment, which lets the first test compare dhEvento to the
// second, as 2026-12-05T14:25:36.
const QDateTime kAgoraNoServidor(QDate(2026, 12, 5), QTime(14, 25, 36));

// Returns one "line: message" entry per schema error, so an empty list means the XML is valid.
// Callers compare it with an empty QStringList rather than testing a flag, and a failing test then
// prints the errors themselves.
QStringList errosDoEsquema(const QString &xml, const char *esquema)
{
    QStringList out;
    for (const auto &e : xml::SchemaCache::instance().validate(
             xml.toUtf8(), QDir(test::schemasDir()).filePath(QStringLiteral("CTe_2.00/") + QLatin1String(esquema))))
        out << QStringLiteral("%1: %2").arg(e.line).arg(e.message);
    return out;
}

// Each test starts with exactly one authorised bill, a session and a fake SEFAZ that knows the
// bill's key. Tests drive the screen through its own actions and then look at three places: the
// messages shown, the requests that reached the fake authority and the rows in the database.
class TelaCartaDeCorrecao : public teste::TelaNoBanco {
protected:
    TelaCartaDeCorrecao() : TelaNoBanco("cvcce_") {}
    void SetUp() override
    {
        TelaNoBanco::SetUp();
        // A skip raised in the base SetUp returns only from that function. Without this check the
        // lines below would go on to use a server and a database that were not prepared.
        if (IsSkipped())
            return;
        teste::certificadoParaASefaz(home.path(), sefaz);
        // the server confirms the reported letter with SEFAZ itself
        teste::servidorNaSefaz(home.path(), sefaz, *db);
        f->setClock(kAgoraNoServidor);
        teste::sessaoDeHomologacao(QStringLiteral("JOAO"));
        shell::TConfig &c = shell::Config();
        c.RazaoSocial = QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA");
        c.Inscricao = QStringLiteral("111.222.333.444");
        c.NomeFantasia = QStringLiteral("DEMONSTRACAO");
        db->exec(QStringLiteral("UPDATE FILIAL SET Cnpj='11.222.333/0001-81', Endereco='RUA DAS CARGAS', Numero='100', "
                                "Cidade='SAO PAULO', Uf='SP' WHERE Filial='01'"));
        // Existing bills are removed so that the one inserted below is the only one. The search
        // counts depend on that, and so does the second test, which updates CONHECIMENTO without a
        // WHERE.
        db->exec(QStringLiteral("DELETE FROM ConhecimentoNotaFiscal"));
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        // Profile 0001 of branch 01 receives the screen's entry by copying it from Menu, so Id and
        // Parent agree with the menu. If Menu had no row for this form, the statement would insert
        // nothing and raise no error.
        db->exec(QStringLiteral("INSERT INTO PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, DescricaoDoMenu, NomeDoModulo, Form) "
                                "SELECT '01', '0001', M.Id, M.Parent, M.DescricaoDoMenu, M.NomeDoModulo, M.Form FROM Menu M "
                                "WHERE M.Form='Form_CartaDeCorrecaoCTe'"));
        // The bill is stored as already authorised, with code 100 and a protocol. Its number has
        // eight digits, 00000401, which is what the search must reach from a typed 401, and its
        // freight of 321.5 is read back on the screen as 321,50.
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, DataDeCadastro, DataDeEmissao, CodigoDoErroCte, DACTE, "
                                "NumeroDoProtocolo, FreteTotal) VALUES ('01', '000000000401', '01', '01', '02', 'UNI', '00000401', "
                                ":D, :D, '100', :K, '135260000000401', 321.5)"),
                 {{QStringLiteral("D"), QDateTime(QDate(2026, 12, 3), QTime(0, 0)), data::FieldType::DateTime},
                  {QStringLiteral("K"), kChaveDaCarta}});
        // Key and protocol equal those in the bill's row, so the authority and the database agree
        // about the CT-e. The second test changes the key in the database alone, which is enough
        // to make the bill unknown to SEFAZ.
        sefaz.addAuthorisedCte(kChaveDaCarta, QStringLiteral("135260000000401"));
        // The hook gathers the printed pages in previas, where the tests can count them. It
        // captures this fixture, so the hook returned here is kept and put back in TearDown;
        // otherwise a later print would call into a destroyed object.
        m_previa = print::setPagePreviewHook([this](const print::PageDocument &d) { previas << d; });
    }
    void TearDown() override
    {
        print::setPagePreviewHook(m_previa);
        teste::semCertificado();
        // The print screen outlives the call that creates it and was opened with a broker of this
        // fixture's server, so it is deleted before the base class tears down. Deleting a null
        // pointer does nothing, which covers the tests that print nothing.
        delete telaDeImpressaoDaCarta();
        TelaNoBanco::TearDown();
    }
    std::unique_ptr<TForm_CartaDeCorrecaoCTe> abre()
    {
        auto t = std::make_unique<TForm_CartaDeCorrecaoCTe>(&f->broker(remote::identity::Operacional),
                                                            &f->broker(remote::identity::Licenca));
        // The returned unique_ptr owns the form. With WA_DeleteOnClose set, closing the form would
        // delete it as well, and the pointer would delete it a second time.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        t->show();
        return t;
    }
    // A letter as the user makes it: the key in the dialog, each field chosen by its description
    // with its value, confirmed.
    void novaCarta(TForm_CartaDeCorrecaoCTe &t, const QList<QPair<QString, QString>> &itens, const QString &chave = kChaveDaCarta)
    {
        // Action_Novo opens a modal dialog and waits for it, so the answer has to be installed
        // before the action is triggered. Any other dialog is rejected instead of blocking the
        // test. The result is read after the click on OK, so a key the dialog does not accept
        // comes back as a rejection.
        ui::ScopedModalRunner r([chave](QDialog &d) {
            auto *dialogo = qobject_cast<TForm_ChaveCCe *>(&d);
            if (!dialogo)
                return int(QDialog::Rejected);
            EXPECT_EQ(dialogo->windowTitle(), QString::fromUtf8("Informe a Chave do CT-e que será corrigido"));
            dialogo->Edit_Chave->setText(chave);
            dialogo->BitBtn_Ok->click();
            return dialogo->result();
        });
        t.Action_Novo->trigger();
        EXPECT_EQ(t.PageControl_CCe->currentWidget(), t.TabSheet_Cadastro);
        // An empty list skips the loop and confirms a letter without items, which the second test
        // needs. Otherwise each item goes through Insert, field, value and Post in that order,
        // because the two controls write into the row that Insert opened.
        for (const auto &[descricao, valor] : itens) {
            t.DBNavigator_Itens->click(ui::DataNavigator::Insert);
            const int i = t.DBLookupComboBox_Campo->findText(descricao);
            // A fatal assertion leaves only this helper, not the calling test, which carries on
            // and fails later at its own checks. It is also why the helper must return void.
            ASSERT_GE(i, 0) << descricao.toStdString();
            t.DBLookupComboBox_Campo->setCurrentIndex(i);
            // Setting the index from code does not emit activated, which Qt reserves for a choice
            // by the user, so the test emits it. The same holds for textEdited after setText
            // below. commit() then comes before Post, so the typed value is in the row when it is
            // posted.
            emit t.DBLookupComboBox_Campo->activated(i);
            t.DBEdit_NovoValor->setText(valor);
            emit t.DBEdit_NovoValor->textEdited(valor);
            t.DBEdit_NovoValor->commit();
            t.DBNavigator_Itens->click(ui::DataNavigator::Post);
        }
        t.Action_Confirmar->trigger();
    }
    // Returns the first column of each row as text. Trimming removes the blanks that fixed-width
    // columns may carry, so the same expected values serve both databases.
    QStringList coluna(const QString &sql)
    {
        QStringList out;
        for (const auto &r : db->query(sql).rows)
            out << r.value(0).toString().trimmed();
        return out;
    }

    test::FakeSefaz sefaz;
    QList<print::PageDocument> previas;
    // The preview hook that was in force before SetUp, held only so that TearDown can restore it.
    print::PagePreviewHook m_previa;
};

// Three letters are made and only the last is sent. Letter 003 has a single item of its own, yet
// its event must carry four corrections: two from letter 001, one from 002 and one from 003.
TEST_F(TelaCartaDeCorrecao, theThirdLetterGoesAsSequence03WithEveryCorrectionSignedAndIsRecordedAndPrinted)
{
    auto t = abre();
    // The blanks around this value are deliberate: the event checked further down must carry it
    // trimmed.
    novaCarta(*t, {{QString::fromUtf8("Natureza da Operação"), QStringLiteral("  PRESTACAO DE SERVICO  ")},
                   {QString::fromUtf8("Observações Gerais"), QStringLiteral("ENTREGA AGENDADA")}});
    novaCarta(*t, {{QStringLiteral("Bairro do Destinatário"), QStringLiteral("CENTRO")}});
    novaCarta(*t, {{QStringLiteral("Produto Predominante"), QStringLiteral("PECAS")}});
    ASSERT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'|').toStdString();
    // After confirming, the current record is the newest letter, and that is the one Action_Enviar
    // sends. The query below also shows that item numbers restart at 001 in each letter, while the
    // four-digit code and the description come from the field chosen.
    EXPECT_EQ(t->ClientDataSet_CCe->fieldByName(QStringLiteral("Lote"))->asString().trimmed(), QStringLiteral("003"));
    EXPECT_EQ(coluna(QStringLiteral("SELECT Lote || '-' || OrdemDeAlteracao || '-' || Codigo || '-' || Descricao FROM "
                                    "ConhecimentoCartaDeCorrecaoItens ORDER BY Lote, OrdemDeAlteracao")),
              QStringList({QString::fromUtf8("001-001-0001-Natureza da Operação"), QString::fromUtf8("001-002-0009-Observações Gerais"),
                           QString::fromUtf8("002-001-0022-Bairro do Destinatário"), QStringLiteral("003-001-0024-Produto Predominante")}));

    t->Action_Enviar->trigger();
    ASSERT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'|').toStdString();
    // the event, then the server's own situation query of the CT-e before it stored the letter
    ASSERT_EQ(sefaz.requests().size(), 2);
    EXPECT_EQ(sefaz.requests().last().path, test::FakeSefaz::pathOf(test::FakeSefaz::Service::CteConsulta));
    // The event was the first request and the situation query the last, so the signed document is
    // taken from the front of the list.
    const QString evento = sefaz.requests().first().document;
    const xml::Document d = xml::Document::parse(evento);
    // The elements belong to the CT-e namespace, and an unprefixed XPath name would match none of
    // them, hence local-name(). The Id joins ID, the event type 110110, the 44-digit key and the
    // sequence 03, so it must change whenever the sequence does.
    EXPECT_EQ(d.evaluateString(QStringLiteral("string(//*[local-name()='nSeqEvento'])")), QStringLiteral("03"));
    EXPECT_EQ(d.evaluateString(QStringLiteral("string(//*[local-name()='infEvento']/@Id)")), QStringLiteral("ID110110") + kChaveDaCarta + "03");
    // the server's clock, not the workstation's
    EXPECT_EQ(d.evaluateString(QStringLiteral("string(//*[local-name()='dhEvento'])")), QStringLiteral("2026-12-05T14:25:36"));
    // The order is by item number first and by letter second. Items 001 of letters 001, 002 and
    // 003 give natOp, xBairro and proPred, and item 002 of letter 001 gives xObs at the end,
    // although it was typed before two of them.
    QStringList campos;
    for (const xml::Node &n : d.select(QStringLiteral("//*[local-name()='infCorrecao']/*[local-name()='campoAlterado']")))
        campos << n.text();
    // every letter's items, by their order within the letters
    EXPECT_EQ(campos, QStringList({"natOp", "xBairro", "proPred", "xObs"}));
    // The parentheses make [1] pick the first match in the whole document; without them it would
    // mean the first within each parent.
    EXPECT_EQ(d.evaluateString(QStringLiteral("string((//*[local-name()='valorAlterado'])[1])")), QStringLiteral("PRESTACAO DE SERVICO"));
    EXPECT_EQ(errosDoEsquema(evento, "eventoCTe_v2.00.xsd"), QStringList());
    // The correction block is also validated alone, against its own schema. Cut out of the event
    // it may lack the namespace it inherited from an ancestor, and would then match nothing in the
    // schema, so xmlns is added when the markup has none.
    QString detalhe = d.selectOne(QStringLiteral("//*[local-name()='evCCeCTe']")).markup();
    if (!detalhe.contains(QLatin1String("xmlns")))
        detalhe.replace(QStringLiteral("<evCCeCTe>"), QStringLiteral("<evCCeCTe xmlns=\"") + kCte + QStringLiteral("\">"));
    EXPECT_EQ(errosDoEsquema(detalhe, "evCCeCTe_v2.00.xsd"), QStringList());
    // The verifier reads a file, so the event is written exactly as it was sent and closed first,
    // which flushes it to disk. The signature refers to infEvento by its Id, and the verifier has
    // to be told which element carries that attribute.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("evento.xml"));
    QFile saida(arquivo);
    ASSERT_TRUE(saida.open(QIODevice::WriteOnly));
    saida.write(evento.toUtf8());
    saida.close();
    QString verificacao;
    EXPECT_TRUE(test::xmlsecVerifies(arquivo, kCte + QStringLiteral(":infEvento"), test::testPki().caPem, &verificacao))
        << verificacao.toStdString();

    // recorded by the server with the registered event
    EXPECT_EQ(coluna(QStringLiteral("SELECT CodigoDoErroCCe FROM ConhecimentoCartaDeCorrecao ORDER BY Lote")),
              QStringList({"000", "000", "135"}));
    // value(0) gives an empty string when no row matches, so a missing letter fails the checks
    // instead of reading past the list. xEvento belongs to the authority's answer, so finding it
    // shows that the answer was stored together with the event.
    const QString gravado = coluna(QStringLiteral("SELECT XMLCCe FROM ConhecimentoCartaDeCorrecao WHERE Lote='003'")).value(0);
    EXPECT_TRUE(gravado.contains(QLatin1String("<xEvento>Carta de Correcao</xEvento>")));
    EXPECT_TRUE(t->mRetorno->toPlainText().contains(QLatin1String("procEventoCTe")));
    // Earlier messages are dropped so that the help text can be compared alone. It joins the
    // protocol, the status 135 and the event type 110110 with hyphens, and the expected protocol
    // is read from the stored answer.
    mensagens.clear();
    t->Action_Ajuda->trigger();
    const QString protocolo = xml::Document::parse(gravado).evaluateString(
        QStringLiteral("string(//*[local-name()='retEventoCTe']//*[local-name()='nProt'])"));
    ASSERT_EQ(protocolo.size(), 15);
    EXPECT_EQ(mensagens.texts(), QStringList{protocolo + QStringLiteral("-135-110110")});

    // the method answers what the proof read, whatever the workstation sent by reference
    QVariant cStat = QStringLiteral("999"), tipo = QStringLiteral("x"), nProt = QStringLiteral("y"), xmlDevolvido = gravado;
    // This calls the server method directly, without the screen. Letter 003 is already recorded,
    // so it also shows that reporting the same registration twice is accepted and hands the XML
    // back unchanged.
    f->broker(remote::identity::Operacional)
        .appServer()
        .call(QStringLiteral("AtualizaRetornoCCe"), {QStringLiteral("01"), QStringLiteral("000000000401"), QStringLiteral("003"),
                                                     remote::Arg::ref(cStat), remote::Arg::ref(tipo), remote::Arg::ref(nProt),
                                                     remote::Arg::ref(xmlDevolvido)});
    EXPECT_EQ(QStringList({cStat.toString(), tipo.toString(), nProt.toString()}), QStringList({"135", "110110", protocolo}));
    EXPECT_EQ(xmlDevolvido.toString(), gravado);
    // and refuses the same event for another letter of the CT-e
    QVariant outroStatus, outroTipo, outroProtocolo, outroXml = gravado;
    // The XML carries sequence 03 and letter 002 would need 02. The server's refusal reaches the
    // caller as a RemoteError.
    EXPECT_THROW(f->broker(remote::identity::Operacional)
                     .appServer()
                     .call(QStringLiteral("AtualizaRetornoCCe"),
                           {QStringLiteral("01"), QStringLiteral("000000000401"), QStringLiteral("002"), remote::Arg::ref(outroStatus),
                            remote::Arg::ref(outroTipo), remote::Arg::ref(outroProtocolo), remote::Arg::ref(outroXml)}),
                 data::RemoteError);

    // the letter already registered is not sent again
    mensagens.clear();
    // Searching by key loads the bill's letters again from the server, so the current record then
    // carries the recorded status. last() lands on letter 003, and the unchanged count of two
    // requests below proves that the refusal came before anything was sent.
    t->ComboBox_TipoDePesquisa->setCurrentIndex(TForm_CartaDeCorrecaoCTe::PorDacte);
    t->Edit_Pesquisa->setText(kChaveDaCarta);
    t->Button_Pesquisar->click();
    ASSERT_EQ(t->ClientDataSet_CCe->recordCount(), 3);
    t->ClientDataSet_CCe->last();
    t->Action_Enviar->trigger();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Statu atual da Carta de Correção não permite envio para o SEFAZ!\r"
                                                               "Status -> Evento registrado e vinculado a CT-e")});
    EXPECT_EQ(sefaz.requests().size(), 2);

    // the print shows the newest letter, whichever is current, on one print screen
    mensagens.clear();
    // The screen's action judges the current letter: 001 still has status 000 and is refused.
    // Calling ImprimeCartaDeCorrecao directly with the same bill prints the newest letter instead,
    // whatever record the screen stands on.
    t->ClientDataSet_CCe->first();
    t->Action_Imprimir->trigger();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Carta de Correção não pode ser impressa...Motivo 000-Aguardando Envio para o SEFAZ")});
    ImprimeCartaDeCorrecao(kChaveDaCarta, QStringLiteral("Video"), QStringLiteral("01"), QStringLiteral("000000000401"),
                           &f->broker(remote::identity::Licenca));
    TForm_ImpCartaDeCorrecao *primeira = telaDeImpressaoDaCarta();
    ASSERT_NE(primeira, nullptr);
    t->ClientDataSet_CCe->last();
    t->Action_Imprimir->trigger();
    // The second print reuses the same screen object, and previas holds two documents, one from
    // the direct call and one from the action on the last letter.
    EXPECT_EQ(telaDeImpressaoDaCarta(), primeira);
    ASSERT_EQ(previas.size(), 2);
    EXPECT_EQ(primeira->carta.nSeqEvento, QStringLiteral("03"));
    EXPECT_TRUE(QFile::exists(QDir(home.path()).filePath(QStringLiteral("Contador/") + kChaveDaCarta + QStringLiteral("-cce.xml"))));
    // exportPdf returns an empty name on failure, so that is asserted before the text is read. The
    // values searched for come from all three letters, which shows that the paper, like the event,
    // carries the accumulated corrections.
    const QString pdf = primeira->relatorio()->exportPdf(pasta.filePath(QStringLiteral("carta.pdf")));
    ASSERT_FALSE(pdf.isEmpty());
    const QString texto = test::textoDoPdf(pdf);
    for (const QString &esperado : {kChaveDaCarta, protocolo, QStringLiteral("PRESTACAO DE SERVICO"), QStringLiteral("ENTREGA AGENDADA"),
                                    QStringLiteral("CENTRO"), QStringLiteral("PECAS"), QStringLiteral("xBairro"),
                                    QString::fromUtf8("CARTA DE CORREÇÃO ELETRÔNICA"), QStringLiteral("RUA DAS CARGAS 100"),
                                    QStringLiteral("CNPJ 11.222.333/0001-81 - IE 111.222.333.444")})
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\n" << texto.toStdString();
}

TEST_F(TelaCartaDeCorrecao, aLetterWithoutItemsOrRefusedBySefazRecordsNothing)
{
    auto t = abre();
    // A letter without items can be confirmed without complaint; it is the sending that refuses
    // it, before any request leaves.
    novaCarta(*t, {});
    ASSERT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'|').toStdString();
    t->Action_Enviar->trigger();
    EXPECT_EQ(mensagens.texts(),
              QStringList{QString::fromUtf8("A Carta de Correção 001 não tem itens corrigidos! Informe pelo menos um campo.")});
    EXPECT_TRUE(sefaz.requests().isEmpty());

    // a CT-e SEFAZ does not hold: its refusal is shown and the letter stays new
    const QString outra = QStringLiteral("35261211222333000181570010000004021000004029");
    // The bill keeps its control number and only its key changes, so letter 001 still belongs to
    // it and the next letter is numbered 002.
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET DACTE=:K"), {{QStringLiteral("K"), outra}});
    mensagens.clear();
    novaCarta(*t, {{QString::fromUtf8("Natureza da Operação"), QStringLiteral("PRESTACAO")}}, outra);
    ASSERT_EQ(t->ClientDataSet_CCe->fieldByName(QStringLiteral("Lote"))->asString().trimmed(), QStringLiteral("002"));
    // the empty first letter still joins an empty group: it goes first
    db->exec(QStringLiteral("DELETE FROM ConhecimentoCartaDeCorrecao WHERE Lote='001'"));
    t->Action_Enviar->trigger();
    // A single request this time: the event was refused, so there was no registration for the
    // server to confirm with a situation query.
    ASSERT_EQ(sefaz.requests().size(), 1);
    ASSERT_EQ(mensagens.texts().size(), 1);
    EXPECT_TRUE(mensagens.texts().first().startsWith(
        QString::fromUtf8("Não foi possível enviar esta carta de correção pelo seguinte motivo -> Rejeição")))
        << mensagens.texts().first().toStdString();
    EXPECT_EQ(coluna(QStringLiteral("SELECT CodigoDoErroCCe FROM ConhecimentoCartaDeCorrecao")), QStringList({"000"}));
}

TEST_F(TelaCartaDeCorrecao, theSearchesPadTheNumberAndSayWhenNothingIsFound)
{
    auto t = abre();
    novaCarta(*t, {{QString::fromUtf8("Natureza da Operação"), QStringLiteral("PRESTACAO")}});
    // campoDepois is what the search box must show after the search, an empty mensagem means no
    // message is expected, and cartas is the number of letters loaded. A value of -1 leaves the
    // count unchecked, for the input that is refused before searching.
    struct Caso {
        TForm_CartaDeCorrecaoCTe::TipoDePesquisa tipo;
        QString digitado, campoDepois, mensagem;
        int cartas;
    };
    // A typed 401 is padded to 00000401 and found, and 402 is padded as well but finds nothing.
    // 40A is refused and stays as typed. The key ending in 9 differs from the real one in its last
    // digit alone. The last case repeats a successful search because the checks after the loop
    // read the bill's fields from the screen.
    const QList<Caso> casos{
        {TForm_CartaDeCorrecaoCTe::PorCTe, QStringLiteral("401"), QStringLiteral("00000401"), {}, 1},
        {TForm_CartaDeCorrecaoCTe::PorCTe, QStringLiteral("40A"), QStringLiteral("40A"), QStringLiteral("Campo deve conter apenas números!"), -1},
        {TForm_CartaDeCorrecaoCTe::PorCTe, QStringLiteral("402"), QStringLiteral("00000402"), QStringLiteral("Chave do CT-e nao localizada!"), 0},
        {TForm_CartaDeCorrecaoCTe::PorDacte, kChaveDaCarta, kChaveDaCarta, {}, 1},
        {TForm_CartaDeCorrecaoCTe::PorDacte, kChaveDaCarta.left(43) + u'9', kChaveDaCarta.left(43) + u'9',
         QStringLiteral("Chave do CT-e nao localizada!"), 0},
        {TForm_CartaDeCorrecaoCTe::PorDacte, kChaveDaCarta, kChaveDaCarta, {}, 1},
    };
    for (const Caso &c : casos) {
        mensagens.clear();
        t->ComboBox_TipoDePesquisa->setCurrentIndex(c.tipo);
        t->Edit_Pesquisa->setText(c.digitado);
        t->Button_Pesquisar->click();
        EXPECT_EQ(t->Edit_Pesquisa->text(), c.campoDepois) << c.digitado.toStdString();
        EXPECT_EQ(mensagens.texts(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem}) << c.digitado.toStdString();
        if (c.cartas >= 0)
            EXPECT_EQ(t->ClientDataSet_CCe->recordCount(), c.cartas) << c.digitado.toStdString();
    }
    // These read the bill found by the last case. The freight stored as 321.5 is shown with a
    // decimal comma and two places.
    EXPECT_EQ(t->DBEdit_CTe->text(), QStringLiteral("00000401"));
    EXPECT_EQ(t->DBEdit_Frete->text(), QStringLiteral("321,50"));
}

} // namespace

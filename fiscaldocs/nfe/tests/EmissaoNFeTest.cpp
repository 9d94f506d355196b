// The carrier's own NF-e against the loopback tax authority: two outgoing invoices built from
// the datasets, signed, sent as one batch and their receipt queried; each nfeProc valid for the
// 3.10 schema and verified by xmlsec1, its key the one of its fields; a rule error stops only
// its NF-e; a duplicate, a production document and a voiding as the authority answers them.
#include "fiscaldocs/nfe/envio/EmissaoNFe.h"
#include "fiscaldocs/nfe/tests/LoteNFeDeTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/SefazDeTeste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>


#include <gtest/gtest.h>

using namespace cv::fiscal::nfe;

namespace {

// A complete interstate note, SP to RJ, that differs between calls only by its number and what
// derives from it. Tests change a field of the returned copy before building the NF-e, and use
// different numbers within a test so that keys do not collide.
NFeDeSaida notaDeTeste(int numero)
{
    NFeDeSaida n;
    n.serie = QStringLiteral("1");
    n.numero = QString::number(numero);
    // Always eight digits for the small numbers used here: note 101 gets 40000101. It is derived
    // from the number, not random, so the same call gives the same code each time.
    n.cNF = QStringLiteral("%1").arg(40000000 + numero);
    // A fixed instant in UTC. 13:00 UTC is 10:00 in São Paulo, so the calendar day is the same in
    // both, and the 2.00 layout test can expect 2026-12-20.
    n.emissao = QDateTime(QDate(2026, 12, 20), QTime(13, 0), Qt::UTC);
    // The braces fill the fields by position, so a field added or moved in the structure silently
    // shifts these values. The CNPJ is given with its punctuation, which the key must not contain.
    n.emitente = {QStringLiteral("12.345.678/0001-95"), QStringLiteral("TRANSPORTES DE TESTE LTDA"), QStringLiteral("111.111.111.111"),
                  QStringLiteral("RUA DAS FLORES"), QStringLiteral("100"), QStringLiteral("CENTRO"), QStringLiteral("3550308"),
                  QStringLiteral("SAO PAULO"), QStringLiteral("SP"), QStringLiteral("01001-000"), {}};
    n.destinatario = {QStringLiteral("11.222.333/0001-81"), QStringLiteral("CLIENTE DO RIO"), {}, QStringLiteral("AVENIDA BRASIL"),
                      QStringLiteral("200"), QStringLiteral("JARDIM"), QStringLiteral("3304557"), QStringLiteral("RIO DE JANEIRO"),
                      QStringLiteral("RJ"), QStringLiteral("20000-000"), {}};
    // The amounts have to agree with each other: 2 x 45.50 = 91.00, of which 12% is 10.92; and 10
    // x 1.25 = 12.50 with no tax. The two items thus cover a taxed and an untaxed line.
    n.itens = {ItemDaNFe{QStringLiteral("DISP01"), QStringLiteral("DISPLAY DE CAMPANHA"), QStringLiteral("49119900"), QStringLiteral("6.949"),
                         QStringLiteral("UN"), 2, 45.5, 91.0, 12, 10.92},
               ItemDaNFe{QStringLiteral("CART02"), QStringLiteral("CARTAZ"), QStringLiteral("49119900"), QStringLiteral("6.949"),
                         QStringLiteral("UN"), 10, 1.25, 12.5, 0, 0}};
    return n;
}

// Gives each test an authority that has seen no notes yet, its own server list and a client with
// the test certificate, so that duplicates and denials in one test do not reach another.
class EmissaoNFeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_pasta.isValid());
        m_servidores = QDir(m_pasta.path()).filePath(QStringLiteral("nfeServidoresHom.ini"));
        // The list is written before the client is made, since the client is given its path and
        // finds the authority's addresses for SP there.
        m_sefaz.writeNfeServerList(m_servidores, {QStringLiteral("SP")});
        m_cliente = std::make_unique<ClienteSefazNFe>(cv::test::testPki().validP12, cv::test::testPki().password, m_servidores,
                                                      QStringLiteral("SP"));
        // The loopback authority presents a certificate from the test's own CA, which no system
        // trusts, so that CA has to be made known before the first request.
        m_cliente->setRaizesConfiaveis(cv::test::testPki().caPem);
    }

    // The signature refers to the infNFe element by its Id, which is "NFe" followed by the key, so
    // the NF-e must have been built without error before it comes here.
    QString assinada(const NFeMontada &m) { return m_cliente->assinar(m.xml, QStringLiteral("NFe") + m.chave, QStringLiteral("infNFe")); }

    // Sends the batch and queries its receipt until it is processed; the number of queries made.
    RespostaDaSefazNFe enviaEConsulta(const QStringList &assinadas, int *consultas = nullptr)
    {
        // The batch is only received at this point: 103 brings a receipt number, and the result
        // for each note comes with the later query. The check below is non-fatal because a
        // function that returns a value cannot use ASSERT.
        const RespostaDaSefazNFe lote = leRetornoDoLote(m_cliente->enviar(ServicoNFe::Autorizacao, loteDeNFe(assinadas, "3.10", "1"), "3.10"));
        EXPECT_EQ(lote.cStat, QStringLiteral("103")) << lote.xMotivo.toStdString();
        RespostaDaSefazNFe recibo;
        int n = 0;
        // At least one query is made, and a further one for as long as the answer is 105. After
        // five the last answer is returned as it is, still 105, and the caller's checks fail
        // instead of the test hanging.
        do {
            recibo = leRetornoDoRecibo(m_cliente->enviar(ServicoNFe::RetAutorizacao, pedidoDoRecibo(lote.nRec, "3.10", "2"), "3.10"));
            ++n;
        } while (recibo.cStat == QLatin1String("105") && n < 5);
        if (consultas)
            *consultas = n;
        return recibo;
    }

    // Members are destroyed in reverse order, so the client goes first, while the authority it
    // talks to and the folder with its server list still exist.
    QTemporaryDir m_pasta;
    QString m_servidores;
    cv::test::FakeSefaz m_sefaz;
    std::unique_ptr<ClienteSefazNFe> m_cliente;
};

TEST_F(EmissaoNFeTest, DuasNotasAutorizadasEmUmLoteComNfeProcValidoEAssinaturaVerificada)
{
    const NFeMontada a = montaNFe(notaDeTeste(101)), b = montaNFe(notaDeTeste(102));
    // An empty error text means that the note was built. Fatal, because without its XML and key
    // nothing below has a meaning.
    ASSERT_EQ(a.erro, QString());
    ASSERT_EQ(b.erro, QString());
    // the key is the one of the document's own fields, with the number in it
    EXPECT_EQ(a.chave, chaveDosCampos(a.xml));
    // The key has fixed places: state 0-1, year and month 2-5, CNPJ 6-19, model 20-21, series
    // 22-24, number 25-33. Number 101 therefore shows as 000000101, and the CNPJ appears without
    // its punctuation.
    EXPECT_EQ(a.chave.mid(25, 9), QStringLiteral("000000101"));
    EXPECT_EQ(a.chave.mid(6, 14), QStringLiteral("12345678000195"));
    const QStringList assinadas{assinada(a), assinada(b)};
    int consultas = 0;
    const RespostaDaSefazNFe recibo = enviaEConsulta(assinadas, &consultas);
    // "in process" once, then processed
    EXPECT_EQ(consultas, 2);
    ASSERT_EQ(recibo.cStat, QStringLiteral("104"));
    // Fatal, because the loop below indexes both protocols. They are expected in the order in
    // which the notes were sent.
    ASSERT_EQ(recibo.protocolos.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const ProtocoloDaNFe &p = recibo.protocolos[i];
        EXPECT_EQ(p.cStat, QStringLiteral("100"));
        EXPECT_EQ(p.chave, (i == 0 ? a : b).chave);
        EXPECT_EQ(p.nProt.size(), 15);
        // The text joined to the protocol is the very one that was signed and sent. Building the
        // NF-e again here could change a byte and with it the signature's digest.
        const QString proc = nfeProc(assinadas[i], p.markup, QStringLiteral("3.10"));
        EXPECT_EQ(cv::test::errosDeEsquemaNFe(proc, QStringLiteral("NFe_3.10/procNFe_v3.10.xsd")), QString());
        const QString arquivo = QDir(m_pasta.path()).filePath(p.chave + QStringLiteral("-procNFe.xml"));
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(proc.toUtf8());
        // Closed before the check, because the verifier reads the file by its path and must find
        // all the bytes on disk.
        f.close();
        QString saida;
        EXPECT_TRUE(cv::test::nfeVerificaNoArquivo(arquivo, &saida)) << saida.toStdString();
        cv::test::copiarParaXmlOut(arquivo);
    }
}

TEST_F(EmissaoNFeTest, ChaveQueNaoConfereComOsCamposERecusada)
{
    const NFeMontada a = montaNFe(notaDeTeste(7));
    ASSERT_EQ(a.erro, QString());
    // An empty answer means that the key agrees with the fields; otherwise the text gives the
    // reason for refusing it.
    EXPECT_EQ(recusaDaChave(a.xml), QString());
    // Only the field changes, so the document says number 8 while its key still carries 000000007.
    QString outroNumero = a.xml;
    outroNumero.replace(QStringLiteral("<nNF>7</nNF>"), QStringLiteral("<nNF>8</nNF>"));
    EXPECT_FALSE(recusaDaChave(outroNumero).isEmpty());
    // One more, modulo 10, is a different digit in each case: 4 becomes 5 and 9 becomes 0. The
    // field then disagrees with the last digit of the key.
    QString outroDigito = a.xml;
    outroDigito.replace(QStringLiteral("<cDV>%1</cDV>").arg(a.chave.right(1)), QStringLiteral("<cDV>%1</cDV>").arg((a.chave.right(1).toInt() + 1) % 10));
    EXPECT_FALSE(recusaDaChave(outroDigito).isEmpty());
}

TEST_F(EmissaoNFeTest, ErroDeRegraParaSoASuaNota)
{
    // The two notes are built separately, so the error of one leaves the other untouched.
    NFeDeSaida errada = notaDeTeste(201);
    errada.destinatario.codigoMunicipio = QStringLiteral("3304558");   // check digit wrong
    const NFeMontada ruim = montaNFe(errada), boa = montaNFe(notaDeTeste(202));
    // A rule error leaves no XML at all, so there is nothing that could be signed or sent by
    // mistake; the reason comes in erro, beginning with a bracket.
    EXPECT_TRUE(ruim.xml.isEmpty());
    EXPECT_TRUE(ruim.erro.startsWith(QLatin1Char('['))) << ruim.erro.toStdString();
    ASSERT_EQ(boa.erro, QString());
    const RespostaDaSefazNFe recibo = enviaEConsulta({assinada(boa)});
    ASSERT_EQ(recibo.protocolos.size(), 1);
    EXPECT_EQ(recibo.protocolos.first().cStat, QStringLiteral("100"));
}

TEST_F(EmissaoNFeTest, DuplicidadeEDenegacaoComoAAutoridadeResponde)
{
    const NFeMontada a = montaNFe(notaDeTeste(301)), b = montaNFe(notaDeTeste(302));
    // Kept because the second batch has to repeat the same signed document, which the authority by
    // then has on record as authorised.
    const QString sa = assinada(a);
    ASSERT_EQ(enviaEConsulta({sa}).protocolos.value(0).cStat, QStringLiteral("100"));
    // The denial is tied to the key of the second note and must be set before the batch that
    // carries it is sent.
    m_sefaz.setNfeDenial(b.chave, 302);
    // The batch itself is received normally, as enviaEConsulta checks; the refusals are given note
    // by note in the protocols, 204 for the repeated one and 302 for the denied one.
    const RespostaDaSefazNFe segundo = enviaEConsulta({sa, assinada(b)});
    ASSERT_EQ(segundo.protocolos.size(), 2);
    EXPECT_EQ(segundo.protocolos[0].cStat, QStringLiteral("204"));
    EXPECT_EQ(segundo.protocolos[1].cStat, QStringLiteral("302"));
    // The two outcomes are told apart: 302 counts as a denial and 204 as a rejection.
    EXPECT_TRUE(ehDenegada(segundo.protocolos[1].cStat));
    EXPECT_TRUE(ehRejeicao(segundo.protocolos[0].cStat));
}

TEST_F(EmissaoNFeTest, LoteSemAssinaturaValidaESituacaoEInutilizacao)
{
    const NFeMontada a = montaNFe(notaDeTeste(401));
    // the signature broken after signing: the whole batch is refused with its code
    QString adulterada = assinada(a);
    // One letter of the description changes inside the signed element, so its digest no longer
    // matches the one in the signature.
    adulterada.replace(QStringLiteral("DISPLAY DE CAMPANHA"), QStringLiteral("DISPLAY DE CAMPANHX"));
    // Sent directly and not through enviaEConsulta, which expects a batch to be received with 103
    // and then queries its receipt. Here there is no receipt number to query.
    const RespostaDaSefazNFe recusa =
        leRetornoDoLote(m_cliente->enviar(ServicoNFe::Autorizacao, loteDeNFe({adulterada}, "3.10", "9"), "3.10"));
    EXPECT_EQ(recusa.cStat, QStringLiteral("297"));
    EXPECT_TRUE(recusa.nRec.isEmpty());

    // The intact note is authorised with 100 and not refused as a duplicate, which shows that the
    // refused batch left no record of its key.
    ASSERT_EQ(enviaEConsulta({assinada(a)}).protocolos.value(0).cStat, QStringLiteral("100"));
    const RespostaDaSefazNFe situacao =
        leSituacao(m_cliente->enviar(ServicoNFe::ConsultaProtocolo, pedidoDeSituacao(a.chave, "3.10", "2"), "3.10"));
    EXPECT_EQ(situacao.cStat, QStringLiteral("100"));
    EXPECT_EQ(situacao.protocolos.value(0).chave, a.chave);

    QString id;
    // First and last number are the same, so the range holds only 402, which no note in this test
    // uses. The request also gives back, through the last argument, the Id that the signature has
    // to refer to.
    const QString pedido = pedidoDeInutilizacao("3.10", "2", "35", 2026, "12345678000195", "1", 402, 402,
                                                QStringLiteral("Numero pulado por falha do sistema"), &id);
    const QString inutAssinada = m_cliente->assinar(pedido, id, QStringLiteral("infInut"));
    EXPECT_EQ(cv::test::errosDeEsquemaNFe(inutAssinada, QStringLiteral("NFe_3.10/inutNFe_v3.10.xsd")), QString());
    const RespostaDaSefazNFe inut = leInutilizacao(m_cliente->enviar(ServicoNFe::Inutilizacao, inutAssinada, "3.10"));
    EXPECT_EQ(inut.cStat, QStringLiteral("102")) << inut.xMotivo.toStdString();
    EXPECT_EQ(inut.nProt.size(), 15);
    // the number of an authorised NF-e is not voided
    const QString autorizado = m_cliente->assinar(
        pedidoDeInutilizacao("3.10", "2", "35", 2026, "12345678000195", "1", 401, 401, QStringLiteral("Numero pulado por falha do sistema"), &id),
        id, QStringLiteral("infInut"));
    // Number 401 was authorised above, so the same kind of request that got 102 for 402 now gets
    // 241.
    EXPECT_EQ(leInutilizacao(m_cliente->enviar(ServicoNFe::Inutilizacao, autorizado, "3.10")).cStat, QStringLiteral("241"));
}

TEST_F(EmissaoNFeTest, CancelamentoECartaDeCorrecaoPorEvento)
{
    const NFeMontada a = montaNFe(notaDeTeste(501));
    const RespostaDaSefazNFe recibo = enviaEConsulta({assinada(a)});
    // The cancellation event must name the protocol that authorised the note, so it is kept from
    // the receipt.
    const QString protocolo = recibo.protocolos.value(0).nProt;
    const QDateTime agora = QDateTime::currentDateTimeUtc();
    QString id;
    const QString carta = m_cliente->assinar(eventoNFe("110110", a.chave, "12345678000195", "2", agora, 1,
                                                       QStringLiteral("Natureza da operacao corrigida"), {}, &id),
                                             id, QStringLiteral("infEvento"));
    // The letter goes out while the note is still authorised; the cancellation comes after it.
    // Each event travels in a batch of its own.
    const RespostaDaSefazNFe cce = leRetornoDoEvento(m_cliente->enviar(ServicoNFe::RecepcaoEvento, loteDeEventos(carta, "1"), "3.10"));
    EXPECT_EQ(cce.cStat, QStringLiteral("135"));
    // The stored document joins the signed event to the authority's answer, and it is this joined
    // form that the schema describes.
    EXPECT_EQ(cv::test::errosDeEsquemaNFe(procEventoNFe(carta, cce.markup), QStringLiteral("NFe_Evento_CCe_1.00/procCCeNFe_v1.00.xsd")),
              QString());
    const QString cancelamento = m_cliente->assinar(eventoNFe("110111", a.chave, "12345678000195", "2", agora, 1, protocolo,
                                                              QStringLiteral("Pedido cancelado pelo cliente"), &id),
                                                    id, QStringLiteral("infEvento"));
    const RespostaDaSefazNFe canc =
        leRetornoDoEvento(m_cliente->enviar(ServicoNFe::RecepcaoEvento, loteDeEventos(cancelamento, "2"), "3.10"));
    // The letter above got the same 135, which only says that the event was registered.
    // ehCancelada sees nothing but the code, so it may be asked only about the answer to a
    // cancellation.
    EXPECT_EQ(canc.cStat, QStringLiteral("135"));
    EXPECT_TRUE(ehCancelada(canc.cStat));
    cv::test::gravarEmXmlOut(a.chave + QStringLiteral("-procEventoNFe.xml"), procEventoNFe(cancelamento, canc.markup));
    // The query of the note's status confirms the effect: 101 where an authorised note gives 100.
    EXPECT_EQ(leSituacao(m_cliente->enviar(ServicoNFe::ConsultaProtocolo, pedidoDeSituacao(a.chave, "3.10", "2"), "3.10")).cStat,
              QStringLiteral("101"));
}

// Does not use the fixture, because the authority here needs an identity of its own that refuses
// production documents, and that flag has to be set before the server is constructed.
TEST(EmissaoNFeProducao, AutoridadeDeHomologacaoRecusaTpAmb1)
{
    cv::sefaz::FakeSefaz::Identidade id = cv::test::identidadeDeTeste(cv::test::testPki().serverPem, cv::test::testPki().serverKeyPem);
    id.recusaProducao = true;
    cv::sefaz::FakeSefaz sefaz(id);
    QTemporaryDir pasta;
    const QString servidores = QDir(pasta.path()).filePath(QStringLiteral("nfeServidoresHom.ini"));
    sefaz.writeNfeServerList(servidores, {QStringLiteral("SP")});
    ClienteSefazNFe cliente(cv::test::testPki().validP12, cv::test::testPki().password, servidores, QStringLiteral("SP"));
    cliente.setRaizesConfiaveis(cv::test::testPki().caPem);
    NFeDeSaida producao = notaDeTeste(601);
    // The other tests leave the environment at its default; this is the one note made for
    // production.
    producao.tpAmb = QStringLiteral("1");
    const NFeMontada m = montaNFe(producao);
    // The note is built without error, so the refusal has to come from the authority. It is given
    // for the batch as a whole, and 252 is read from the first answer with no receipt to query.
    ASSERT_EQ(m.erro, QString());
    const QString assinada = cliente.assinar(m.xml, QStringLiteral("NFe") + m.chave, QStringLiteral("infNFe"));
    EXPECT_EQ(leRetornoDoLote(cliente.enviar(ServicoNFe::Autorizacao, loteDeNFe({assinada}, "3.10", "1"), "3.10")).cStat,
              QStringLiteral("252"));
}

TEST(EmissaoNFeEndereco, SoEnderecoListadoESeguro)
{
    QTemporaryDir pasta;
    const QString servidores = QDir(pasta.path()).filePath(QStringLiteral("nfeServidoresHom.ini"));
    {
        // The inner block closes the file before the client is made, so the list is complete on
        // disk when it is read.
        QFile f(servidores);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One list serves both cases: NfeAutorizacao is listed, but with a plain http address, and
        // the receipt service is not listed at all. Both must end in an exception.
        f.write("[SP]\r\nNfeAutorizacao=http://127.0.0.1:1/nfe/NfeAutorizacao\r\n");
    }
    ClienteSefazNFe cliente(cv::test::testPki().validP12, cv::test::testPki().password, servidores, QStringLiteral("SP"));
    EXPECT_THROW(cliente.enviar(ServicoNFe::Autorizacao, QStringLiteral("<enviNFe/>"), "3.10"), EfdException);
    EXPECT_THROW(cliente.enviar(ServicoNFe::RetAutorizacao, QStringLiteral("<consReciNFe/>"), "3.10"), EfdException);
}

}  // namespace

namespace {

// A branch that still keeps layout 2.00 gets its NF-e in that layout, valid for its schema.
TEST_F(EmissaoNFeTest, Layout200DaFilialQueOMantem)
{
    NFeDeSaida n = notaDeTeste(701);
    // Only the version is set, and before the note is built, because the layout decides which
    // fields are written.
    n.versao = QStringLiteral("2.00");
    const NFeMontada m = montaNFe(n);
    ASSERT_EQ(m.erro, QString());
    EXPECT_TRUE(m.xml.contains(QStringLiteral("versao=\"2.00\"")));
    // Layout 2.00 gives the issue date as a day without time or offset, in dEmi.
    EXPECT_TRUE(m.xml.contains(QStringLiteral("<dEmi>2026-12-20</dEmi>")));
    EXPECT_EQ(recusaDaChave(m.xml), QString());
    // The note is signed before the check because the schema for the whole NFe requires the
    // Signature element. It is not sent; building, key and schema are all that is tested here.
    const QString erros = cv::test::errosDeEsquemaNFe(assinada(m), QStringLiteral("NFe_2.00/nfe_v2.00.xsd"));
    EXPECT_TRUE(erros.isEmpty()) << erros.toStdString();
}

}  // namespace

// The collection road end to end against the in-process billing server, on SQLite or the test
// command's PostgreSQL: billing generates an invoice with one duplicata for a Bradesco bearer;
// the bloqueto screen numbers and prints its boleto, whose PDF's bar code an independent reader
// reads as the engine's digits; "Gerar Remessa" writes the remittance into the bank's folder; a
// return composed from the remittance's own detail, as the bank answers it, is imported on the
// return screen and writes the duplicata off; the same file again writes nothing. The same road
// for the banks the screens remit for whose answers the import settles, with the homologation
// bank writing the return.
#include "collection/printouts/tests/FixtureDoBloqueto.h"
#include "collection/screens/tests/SessaoDeCobranca.h"

#include "collection/NossoNumero.h"
#include "collection/PastaDoBanco.h"
#include "collection/RetornoDoBanco.h"
#include "collection/engine/CobCodBar.h"
#include "collection/homologacao/BancoDeHomologacao.h"
#include "collection/screens/ImpressaoDeBloquetos.h"
#include "collection/screens/RetornoBanco.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Config.h"

#include <QComboBox>
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTableWidget>

using namespace cv;
using namespace cv::collection;
using namespace cv::collection::screens;
using namespace cv::collection::printouts::teste;

namespace {

const QDateTime AgoraDoCaminho(QDate(2026, 12, 19), QTime(10, 30));
constexpr auto PagadorDoCaminho = "11.222.333/0001-44";

QByteArray lidoDoArquivo(const QString &nome)
{
    QFile f(nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class CaminhoDaCobranca : public FixtureDoBloqueto {
protected:
    void SetUp() override
    {
        FixtureDoBloqueto::SetUp();
        if (!f)
            return;
        screens::teste::entraNaSessaoDeCobranca();
        f->setClock(AgoraDoCaminho);
        db = f->connection();
    }
    void TearDown() override
    {
        db = {};
        ui::setModalRunner({});
        FixtureDoBloqueto::TearDown();
    }
    remote::ConnectionBroker *fat() { return &f->broker(remote::identity::Faturamento); }
    QVariant chama(const char *m, const remote::Args &a) { return fat()->appServer().call(QLatin1String(m), a); }
    QString v(const QString &sql, const data::Params &ps = {}) { return db->scalar(sql, ps).toString().trimmed(); }

    // Two delivered bills of the payer billed into one invoice on the account `conta` (the
    // Bradesco account 701 by default); `serie` tells the bills of one invoice from another's.
    QString geraFatura(const QString &conta = QStringLiteral("701"), int serie = 77)
    {
        const QString prefixo = QStringLiteral("0000000%1").arg(serie, 3, 10, QChar(u'0'));
        for (const auto &[fim, frete] : {std::pair{"01", 120.10}, std::pair{"02", 79.90}}) {
            const QString controle = prefixo + QLatin1String(fim);
            db->exec("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                     "Conhecimento, DataDeEmissao, DataDeEntrega, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, CifFob, "
                     "FreteTotal, Empresa, SituacaoDaImpressaoDoCtrc) values ('01', :C, '01', '01', '02', 'UNI', :N, :E, :En, :P, :P, :P, "
                     "'CIF', :V, '01', 'DOCUMENTO IMPRESSO')",
                     {{"C", controle}, {"N", controle.right(8)},
                      {"E", AgoraDoCaminho.addDays(-5), data::FieldType::DateTime},
                      {"En", AgoraDoCaminho.addDays(-2), data::FieldType::DateTime}, {"P", QLatin1String(PagadorDoCaminho)}, {"V", frete}});
            db->exec("Insert into CONHECIMENTOAFATURAR (FilialLancamento, Controle, CodigoDeBloqueio) values ('01', :C, '001')",
                     {{"C", controle}});
        }
        const data::DataPacket bills = db->query("Select FilialLancamento, Controle from CONHECIMENTO where Controle like :P "
                                                 "Order By Controle", {{"P", prefixo + u'%'}});
        QString lote = QStringLiteral("2026/12/19 10:30:00");
        EXPECT_TRUE(chama("GerarLoteFaturamento", {remote::Arg::ref(lote)}).toBool());
        double total = 0, referencia = 0;
        const QVariant r = chama(
            "GerarFatura", {QStringLiteral("01"), QStringLiteral("01"), QString::fromLatin1(PagadorDoCaminho), QDateTime(AgoraDoCaminho.date(), QTime(0, 0)),
                            remote::Arg::ref(total), lote, 0.1, 2.0, conta, QStringLiteral("001"), 0.0,
                            QDateTime(QDate(2027, 1, 18), QTime(0, 0)), QVariant::fromValue(bills), 0, 0, QStringLiteral("REGISTRADO"),
                            QStringLiteral("LASER"), QString(), QString(), QString(), QStringLiteral("Faturamento por Cliente TODAS"),
                            remote::Arg::ref(referencia), QStringLiteral("NAO") + QStringLiteral("MASTER").leftJustified(15) + QStringLiteral("00000")});
        EXPECT_EQ(r.toString(), QString());
        EXPECT_NEAR(total, 200.0, 0.001);
        return v("Select Fatura from CONTARECEBER where NumeroDoLote=:L and Fatura in (Select Fatura from CONTARECEBERDUPLICATA where "
                 "Portador=:P)",
                 {{"L", lote}, {"P", conta}});
    }
    std::unique_ptr<TForm_ImpressaoDeBloquetos> telaDeBloquetos(const QString &conta = QStringLiteral("701"))
    {
        auto t = std::make_unique<TForm_ImpressaoDeBloquetos>(fat(), &f->broker(remote::identity::Licenca));
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        EXPECT_TRUE(t->ClientDataSet_Conta->locate(QStringLiteral("CodigoDaConta"), conta));
        t->mudaConta();
        return t;
    }
    // What the road leaves on the duplicata and around it.
    QString estadoDoCaminho(const QString &fatura)
    {
        const data::Params k{{"F", fatura}};
        return QStringList{v("Select SituacaoDaDuplicata || ' ' || SituacaoImpressaoBloqueto from CONTARECEBERDUPLICATA where Fatura=:F", k),
                           QString::number(db->scalar("Select Saldo from CONTARECEBERDUPLICATA where Fatura=:F", k).toDouble(), 'f', 2),
                           v("Select Count(*) from CONTARECEBERDUPLICATACC where Fatura=:F", k),
                           v("Select Count(*) from CONTARECEBERDUPLICATAREMRET where Fatura=:F and TipoDeOcorrencia='RETORNO'", k),
                           v("Select Count(*) from CONTARECEBERDUPLICATAREMRET where Fatura=:F and TipoDeOcorrencia='REMESSA'", k),
                           v("Select Count(*) from ContaReceberHistorico where Fatura=:F", k)}
            .join(u'|');
    }

    db::ConnectionHandle db;
};

// The bank's answer to one remittance detail: the title paid in full on the 18th, credited on
// the 19th, its firm's-use field, nosso número and document number echoed.
QByteArray retornoDaRemessa(const QByteArray &detalhe, double pago)
{
    auto linha = [](std::initializer_list<std::pair<int, QByteArray>> campos) {
        QByteArray l(400, ' ');
        for (const auto &[inicio, texto] : campos)
            l.replace(inicio - 1, texto.size(), texto);
        return l;
    };
    const QByteArray valor = QByteArray::number(qRound64(pago * 100)).rightJustified(13, '0');
    const QByteArray zeros(13, '0');
    return linha({{1, "02RETORNO01COBRANCA"}, {27, QByteArray(20, '0')}, {47, "TRANSPORTES DO TESTE LTDA"}, {77, "237"}, {80, "BRADESCO"},
                  {95, "191226"}, {109, "00001"}, {395, "000001"}})
           + "\r\n"
           + linha({{1, "102"}, {4, "11111111000191"}, {21, detalhe.mid(20, 17)}, {38, detalhe.mid(37, 25)}, {71, detalhe.mid(70, 12)},
                    {109, "06"}, {111, "181226"}, {117, detalhe.mid(110, 10)}, {147, detalhe.mid(120, 6)}, {153, detalhe.mid(126, 13)},
                    {176, zeros}, {189, zeros}, {215, zeros}, {228, zeros}, {241, zeros}, {254, valor}, {267, zeros}, {280, zeros},
                    {296, "191226"}, {319, "00"}, {395, "000002"}})
           + "\r\n" + linha({{1, "9201237"}, {395, "000003"}}) + "\r\n";
}

TEST_F(CaminhoDaCobranca, anInvoiceGoesToTheBankAndComesBackWrittenOff)
{
    CV_REQUIRE_ENGINE();
    const QString fatura = geraFatura();
    ASSERT_FALSE(fatura.isEmpty());
    const data::Params k{{"F", fatura}};
    ASSERT_EQ(v("Select Count(*) from CONTARECEBERDUPLICATA where Fatura=:F", k), QStringLiteral("1"));
    EXPECT_EQ(v("Select Portador || ' ' || GeraRemessa from CONTARECEBERDUPLICATA where Fatura=:F", k), QStringLiteral("701 SIM"));
    EXPECT_EQ(estadoDoCaminho(fatura), QStringLiteral("ABERTA AGUARDANDO IMPRESSAO|200.00|1|0|0|1"));
    db->exec("Insert Into RemessaBanco (CodigoDaConta, TipoDeOperacao, NumeroDaRemessa, FormatoNumeroSequencial, ExtensaoDoArquivo) "
             "Values ('701', 'REMESSA', '0000001', '01', 'REM')");
    db->exec("Update CONTABANCARIA set Filial='01' where CodigoDaConta='701'");

    // the bloqueto screen numbers the duplicata and prints it; the PDF of that page reads back
    auto t = telaDeBloquetos();
    t->Pesquisar();
    ASSERT_EQ(t->ClientDataSet_Duplicatas->recordCount(), 1);
    t->Imprimir();
    ASSERT_EQ(paginasImpressas.size(), 1) << mensagens.texts().join(u'|').toStdString();
    const QString nosso = v("Select NossoNumero from CONTARECEBERDUPLICATA where Fatura=:F", k);
    EXPECT_EQ(nosso, nossoNumeroDaDuplicata({QStringLiteral("237"), QLatin1String(ImpressoLaser), {}, {}, {}}, {fatura, {}, {}, {}}).numero);
    EXPECT_EQ(estadoDoCaminho(fatura), QStringLiteral("ABERTA BLOQUETO IMPRESSO|200.00|1|0|0|1"));
    EXPECT_EQ(v("Select Banco from CONTARECEBERDUPLICATA where Fatura=:F", k), QStringLiteral("237"));
    const auto barras = printouts::Form_Blq().bolTitulo().CodigoBarra();
    ASSERT_EQ(barras->Codigo.size(), 44);
    EXPECT_EQ(barras->Codigo.left(3), QStringLiteral("237"));
    const QString pdf = home.filePath(QStringLiteral("boleto-do-caminho.pdf"));
    ASSERT_EQ(print::exportPdf(paginasImpressas.first(), pdf), pdf);
    if (QProcess::execute(QStringLiteral("zbarimg"), {QStringLiteral("--version")}) == 0) {
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), pdf,
                                                       home.filePath(QStringLiteral("pagina"))});
        QProcess z;
        z.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), home.filePath(QStringLiteral("pagina-1.png"))});
        z.waitForFinished(60000);
        EXPECT_EQ(QString::fromUtf8(z.readAllStandardOutput()).trimmed(), barras->Codigo);
        const QString capturas = qEnvironmentVariable("CARROVELOX_CAPTURAS");
        if (!capturas.isEmpty())
            QFile::copy(home.filePath(QStringLiteral("pagina-1.png")), QDir(capturas).filePath(QStringLiteral("BoletoDoCaminho.png")));
    } else {
        ADD_FAILURE() << "zbarimg is not installed";
    }

    // "Gerar Remessa": the bank's folder gets the file, every line 400 characters
    t->ComboBox_Pesquisa->setCurrentIndex(3);
    t->Edit_FaturaInicial->setText(fatura);
    t->Edit_FaturaFinal->setText(fatura);
    t->Pesquisar();
    ASSERT_EQ(t->ClientDataSet_Duplicatas->recordCount(), 1);
    t->GerarRemessa();
    const QDir bradesco(home.filePath(QStringLiteral("Bradesco")));
    const QStringList remessas = bradesco.entryList({QStringLiteral("*.REM")}, QDir::Files);
    ASSERT_EQ(remessas.size(), 1) << mensagens.texts().join(u'|').toStdString();
    const QByteArray remessa = lidoDoArquivo(bradesco.filePath(remessas.first()));
    QList<QByteArray> linhas = remessa.split('\n');
    ASSERT_TRUE(linhas.last().isEmpty());
    linhas.removeLast();
    ASSERT_EQ(linhas.size(), 3);
    for (const QByteArray &l : linhas) {
        EXPECT_TRUE(l.endsWith('\r'));
        EXPECT_EQ(l.size(), 401);
    }
    const QByteArray detalhe = linhas[1].left(400);
    EXPECT_EQ(detalhe.mid(37, 20), (QStringLiteral("01") + fatura + QStringLiteral("F01001/001")).toLatin1());
    EXPECT_EQ(estadoDoCaminho(fatura), QStringLiteral("ABERTA BLOQUETO IMPRESSO|200.00|1|0|1|1"));

    // the bank's return, imported on the return screen
    const QString nomeDoRetorno = home.filePath(QStringLiteral("CB191201.RET"));
    {
        QFile r(nomeDoRetorno);
        ASSERT_TRUE(r.open(QIODevice::WriteOnly));
        r.write(retornoDaRemessa(detalhe, 200.0));
    }
    auto *retorno = new TForm_RetornoBanco(fat());
    retorno->Edit_NomeArquivo->setText(nomeDoRetorno);
    retorno->BitBtn_AbrirClick();
    EXPECT_TRUE(retorno->Memo_Retorno->toPlainText().contains(nosso.left(11))) << mensagens.texts().join(u'|').toStdString();
    ASSERT_TRUE(retorno->BitBtn_ImportarClick()) << mensagens.texts().join(u'|').toStdString();
    ASSERT_EQ(retorno->DBGrid_Log->rowCount(), 1);
    EXPECT_EQ(retorno->DBGrid_Log->item(0, 1)->text().trimmed(), fatura);
    EXPECT_EQ(retorno->DBGrid_Log->item(0, 4)->text(), QStringLiteral("SIM"));
    EXPECT_EQ(retorno->DBGrid_Log->item(0, 5)->text(), QStringLiteral("06 - LIQUIDACAO NORMAL"));
    const QString pago = estadoDoCaminho(fatura);
    if (const QString capturas = qEnvironmentVariable("CARROVELOX_CAPTURAS"); !capturas.isEmpty()) {
        retorno->resize(900, 420);
        retorno->grab().save(QDir(capturas).filePath(QStringLiteral("RetornoDoCaminho.png")));
    }
    EXPECT_EQ(pago, QStringLiteral("LIQUIDADA BLOQUETO IMPRESSO|0.00|2|1|1|2"));
    EXPECT_EQ(v("Select Usuario || ' ' || CodigoDaOcorrencia || ' ' || NomeArquivo from CONTARECEBERDUPLICATAREMRET where Fatura=:F and "
                "TipoDeOcorrencia='RETORNO'", k),
              QStringLiteral("MASTER 06 CB191201.RET"));

    // the same file again: refused, saying when, and nothing written
    EXPECT_FALSE(retorno->BitBtn_ImportarClick());
    EXPECT_TRUE(mensagens.texts().last().contains(QStringLiteral("19/12/2026 10:30:00 por MASTER"))) << mensagens.texts().last().toStdString();
    EXPECT_EQ(estadoDoCaminho(fatura), pago);
    delete retorno;
}

// The road of the banks the screens write remittances for (those with a bank folder; the others
// are refused before anything is numbered), with the homologation bank as the bank: the
// invoice's duplicata on a laser account of the bank, numbered and printed on the bloqueto
// screen, remitted by "Gerar Remessa", answered registered and paid, and the answer imported on
// the return screen writes the duplicata off. The demo carries the occurrence codes of some
// banks only: those it lacks are keyed as a user keys them in the register, the entry as
// information and the liquidation as a credit.
// Not on this road yet, each for a fault of its own: 041's remittance never names the payee's
// account, which its return must carry for the import to take the title as the account's; 748's
// return leaves blank the agency its own reader requires; 356's return has its nosso número
// where the screen's generic columns read the key; the laser bloqueto of 341 is not printed
// from this fixture's account.
TEST_F(CaminhoDaCobranca, everyBanksRemittanceComesBackFromTheHomologationBankWrittenOff)
{
    CV_REQUIRE_ENGINE();
    const char *const bancos[] = {"237", "008", "001", "104"};
    int serie = 100;
    for (const char *b : bancos) {
        const QString banco = QLatin1String(b);
        SCOPED_TRACE(banco.toStdString());
        ASSERT_FALSE(nomeDaPastaDoBanco(banco).isEmpty());
        const QString conta = QStringLiteral("8%1").arg(serie - 100, 2, 10, QChar(u'0'));
        db->exec("Insert Into CONTABANCARIA (CodigoDaConta, Tipo, Descricao, Banco, Agencia, DigitoDaAgencia, ContaCorrente, "
                 "DigitoDaContaCorrente, Empresa, Filial) Values (:C, 'BANCO', 'CONTA DE COBRANCA', :B, '1234', '5', '1234567', '0', '01', '01')",
                 {{"C", conta}, {"B", banco}});
        db->exec("Insert Into CONTABANCARIABLOQUETO (CodigoDaConta, Sequencia, Carteira, Aceite, CodigoDoCedente, DigitoDoCedente, "
                 "Convenio, TipoImpressao) Values (:C, '001', :K, 'N', '12345', '1', '1234567', 'IMPRESSO (LASER)')",
                 {{"C", conta}, {"K", banco == u"237" ? QStringLiteral("09") : QStringLiteral("18")}});
        db->exec("Insert Into RemessaBanco (CodigoDaConta, TipoDeOperacao, NumeroDaRemessa, FormatoNumeroSequencial, ExtensaoDoArquivo) "
                 "Values (:C, 'REMESSA', '0000001', '01', 'REM')",
                 {{"C", conta}});
        const QString fatura = geraFatura(conta, serie++);
        ASSERT_FALSE(fatura.isEmpty());
        const data::Params k{{"F", fatura}};

        auto t = telaDeBloquetos(conta);
        t->Pesquisar();
        ASSERT_EQ(t->ClientDataSet_Duplicatas->recordCount(), 1);
        t->Imprimir();
        ASSERT_EQ(estadoDoCaminho(fatura), QStringLiteral("ABERTA BLOQUETO IMPRESSO|200.00|1|0|0|1")) << mensagens.texts().join(u'|').toStdString();
        t->ComboBox_Pesquisa->setCurrentIndex(3);
        t->Edit_FaturaInicial->setText(fatura);
        t->Edit_FaturaFinal->setText(fatura);
        t->Pesquisar();
        ASSERT_EQ(t->ClientDataSet_Duplicatas->recordCount(), 1);
        const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
        t->GerarRemessa();
        QString remessa;
        for (QDirIterator i(home.path(), {QStringLiteral("*.REM")}, QDir::Files, QDirIterator::Subdirectories); i.hasNext();) {
            const QString nome = i.next();
            if (QFileInfo(nome).lastModified() >= antes && lidoDoArquivo(nome).mid(76, 3) == banco.toLatin1())
                remessa = nome;
        }
        ASSERT_FALSE(remessa.isEmpty()) << mensagens.texts().join(u'|').toStdString();
        EXPECT_EQ(estadoDoCaminho(fatura), QStringLiteral("ABERTA BLOQUETO IMPRESSO|200.00|1|0|1|1"));

        // the homologation bank answers: entered, then paid on the return's day
        const QString nomeDoRetorno = home.filePath(QStringLiteral("CB%1.RET").arg(banco));
        try {
            gravaRetornoDaRemessa(remessa, nomeDoRetorno, PedidoDoRetorno{{}, AgoraDoCaminho.date(), 0});
        } catch (const ErroDoBancoDeHomologacao &e) {
            ADD_FAILURE() << e.mensagem().toStdString();
            continue;
        }
        if (const QString capturas = qEnvironmentVariable("CARROVELOX_CAPTURAS"); !capturas.isEmpty())
            for (const QString &arquivo : {remessa, nomeDoRetorno})
                QFile::copy(arquivo, QDir(capturas).filePath(banco + u'-' + QFileInfo(arquivo).fileName()));
        const ArquivoDeRetorno lido = leRetornoDoBanco(lidoDoArquivo(nomeDoRetorno));
        ASSERT_EQ(lido.detalhes.size(), 2);
        for (int i = 0; i < 2; ++i)
            if (db->scalar("Select Count(*) from BANCOOCORRENCIARETORNO where Banco=:B and Codigo=:C",
                           {{"B", banco}, {"C", lido.detalhes[i].ocorrencia}})
                    .toInt()
                == 0)
                db->exec("Insert into BANCOOCORRENCIARETORNO (Banco, Codigo, Descricao, TipoRetorno) values (:B, :C, :D, :T)",
                         {{"B", banco}, {"C", lido.detalhes[i].ocorrencia},
                          {"D", i == 0 ? QStringLiteral("ENTRADA CONFIRMADA") : QStringLiteral("LIQUIDACAO")},
                          {"T", i == 0 ? QStringLiteral("I") : QStringLiteral("C")}});

        auto *retorno = new TForm_RetornoBanco(fat());
        retorno->Edit_NomeArquivo->setText(nomeDoRetorno);
        retorno->BitBtn_AbrirClick();
        EXPECT_FALSE(retorno->Memo_Retorno->toPlainText().isEmpty());
        EXPECT_TRUE(retorno->BitBtn_ImportarClick()) << mensagens.texts().join(u'|').toStdString();
        QStringList log, ocorrencias;
        for (int r = 0; r < retorno->DBGrid_Log->rowCount(); ++r) {
            log << retorno->DBGrid_Log->item(r, 1)->text().trimmed() + u' ' + retorno->DBGrid_Log->item(r, 4)->text();
            ocorrencias << retorno->DBGrid_Log->item(r, 5)->text();
        }
        EXPECT_EQ(log, QStringList({fatura + QStringLiteral(" NAO"), fatura + QStringLiteral(" SIM")})) << ocorrencias.join(u'|').toStdString();
        EXPECT_EQ(estadoDoCaminho(fatura), QStringLiteral("LIQUIDADA BLOQUETO IMPRESSO|0.00|2|2|1|2"));
        delete retorno;
    }
}

} // namespace

/*
 * Runs the billing server inside the test process over a temporary database and lets the tests
 * print against it without a printer or a preview window. SetUp starts the server, hands its
 * broker to the print entry, replaces the three output hooks with recorders and inserts the
 * companies, branches, payer and accounts. A test then adds its own invoices with fatura and
 * notaDeServico, calls the print entry and inspects the recorded documents, the messages or the
 * database. The hooks, the broker and the home variable are shared by the whole process, so
 * TearDown has to put them back before the server goes away.
 */
#pragma once
// The in-process billing server with the accounts of the boleto tests: laser accounts of banks
// 237 (701, and 712 of company 02), 748 (702) and 001 (703), pre-printed accounts of bank 033
// (704) and of the seven banks with a form (705 to 711), the payer, two branches and the
// companies' logos (01 red, 02 blue). Previews, page prints and dot-matrix jobs are recorded.
#include "collection/banks/Bancos.h"
#include "collection/printouts/ImprimeBloqueto.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/ServerIdentities.h"
#include "platform/ui/MessageSink.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace cv::collection::printouts::teste {

// Encodes a plain 40 by 20 image in memory. PNG is lossless, so a test can compare a pixel of the
// printed logo with the exact colour given here.
inline QByteArray png(QColor cor)
{
    QImage i(40, 20, QImage::Format_RGB32);
    i.fill(cor);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    i.save(&buf, "PNG");
    return b;
}

// The base of the print tests. Each test gets a new object, and so its own database, home folder
// and empty record lists; nothing a test inserts reaches the next one.
class FixtureDoBloqueto : public ::testing::Test {
protected:
    // GoogleTest calls this once per suite before its first test, and a derived fixture such as
    // FormulariosDoBloqueto inherits the call for its own suite.
    static void SetUpTestSuite() { registraBancos(); }
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        // The folder for PDF copies is looked up under this home, so the files land in a temporary
        // directory that is removed with the fixture.
        qputenv("CARROVELOX_HOME", home.path().toUtf8());
        // The print entry is given the address of a broker that belongs to f. It must be withdrawn
        // before f is destroyed, as TearDown does.
        DefineBrokerDoBloqueto(&f->broker(remote::identity::Faturamento));
        // Each setter returns the hook that was in place, which is kept for TearDown. The
        // recorders capture this, so leaving one installed after the test would call into a
        // destroyed object.
        previa = print::setPagePreviewHook([this](const print::PageDocument &d) { vistos << d; });
        impressao = print::setPagePrintHook([this](const print::PageDocument &d, const QString &) {
            paginasImpressas << d;
            return true;
        });
        // The job is recorded before the answer is given, so a refused job still counts in
        // impressos. imprimeOk is read at each call, and a test can change it between two prints.
        saidaDeTexto = print::setTextOutputHook([this](const print::TextDocument &d) {
            impressos << d;
            return imprimeOk;
        });
        auto c = f->connection();
        // Company 01 already has its row and only receives a logo; company 02 is inserted whole.
        c->exec("Update EMPRESA set LogoTipo=:L where Empresa='01'", {{"L", png(Qt::red)}});
        c->exec("Insert Into EMPRESA (Empresa, Cnpj, RazaoSocial, LogoTipo) Values ('02', '22.111.000/0001-09', 'SEGUNDA EMPRESA LTDA', :L)",
                {{"L", png(Qt::blue)}});
        c->exec("Insert Into FILIAL (Filial, Empresa, Sigla) Values ('81', '01', 'SPO'), ('82', '01', 'CPQ')");
        // The payer's postal code is stored with a hyphen so that a test can see it reduced to
        // digits. The second client has an empty address and serves as the sender of the bills.
        c->exec("Insert Into CLIENTE (Cnpj, RazaoSocial, CobTipoDeEndereco, CobEndereco, CobNumero, CobBairro, CobCidade, CobUf, CobCep) "
                "Values ('11.222.333/0001-44', 'LOJAS REUNIDAS LTDA', 'RUA', 'DAS FLORES', '45', 'CENTRO', 'CAMPINAS', 'SP', '13010-000'), "
                "('22.333.444/0001-55', 'REMETENTE DO FRETE SA', '', '', '', '', '', '', '')");
        struct Conta { const char *codigo, *banco, *empresa, *impressao; };
        // Accounts 701 and 708 share bank 237, and 703 and 705 share bank 001. They differ in the
        // print type, which sends the first of each pair to the laser layouts and the second to a
        // form.
        const Conta contas[] = {{"701", "237", "01", "IMPRESSO (LASER)"}, {"702", "748", "01", "IMPRESSO (LASER)"},
                                {"703", "001", "01", "IMPRESSO (LASER)"}, {"704", "033", "01", "PRE-IMPRESSO"},
                                {"705", "001", "01", "PRE-IMPRESSO"},     {"706", "104", "01", "PRE-IMPRESSO"},
                                {"707", "399", "01", "PRE-IMPRESSO"},     {"708", "237", "01", "PRE-IMPRESSO"},
                                {"709", "041", "01", "PRE-IMPRESSO"},     {"710", "353", "01", "PRE-IMPRESSO"},
                                {"711", "356", "01", "PRE-IMPRESSO"},     {"712", "237", "02", "IMPRESSO (LASER)"}};
        for (const Conta &k : contas) {
            c->exec("Insert Into CONTABANCARIA (CodigoDaConta, Tipo, Descricao, Banco, Agencia, DigitoDaAgencia, ContaCorrente, "
                    "DigitoDaContaCorrente, Empresa) Values (:C, 'BANCO', 'CONTA DE COBRANCA', :B, '1234', '5', '1234567', '0', :E)",
                    {{"C", QLatin1String(k.codigo)}, {"B", QLatin1String(k.banco)}, {"E", QLatin1String(k.empresa)}});
            // Free instructions 2 and 4 are left out on purpose: the tests check where an empty
            // instruction keeps its line and where it is dropped. Carteira is 09 for bank 237 and
            // 18 for the others.
            c->exec("Insert Into CONTABANCARIABLOQUETO (CodigoDaConta, Sequencia, Carteira, Aceite, CodigoDoCedente, DigitoDoCedente, "
                    "Convenio, TipoImpressao, InstrucaoLivre01, InstrucaoLivre03, InstrucaoLivre05) Values (:C, '001', :K, 'N', '12345', "
                    "'1', '1234567', :T, 'NAO RECEBER APOS O VENCIMENTO', 'TERCEIRA', 'QUINTA')",
                    {{"C", QLatin1String(k.codigo)},
                     {"K", QLatin1String(QLatin1String(k.banco) == QLatin1String("237") ? "09" : "18")},
                     {"T", QLatin1String(k.impressao)}});
        }
    }
    void TearDown() override
    {
        // Without a server SetUp changed no hook, and restoring the empty saved ones would wipe
        // out those in place.
        if (!f)
            return;
        print::setPagePreviewHook(previa);
        print::setPagePrintHook(impressao);
        print::setTextOutputHook(saidaDeTexto);
        // The shared form is released while the broker and server still exist; the broker's
        // address is cleared next, and the server is destroyed last.
        LiberaForm_Blq();
        DefineBrokerDoBloqueto(nullptr);
        qunsetenv("CARROVELOX_HOME");
        f.reset();
    }

    // An invoice of the payer with `parcelas` duplicatas of `saldo` on account `conta`, and
    // `conhecimentos` bills of lading (the first with twelve invoices, the others with one).
    void fatura(const char *numero, const char *conta, int conhecimentos, const char *nosso, double saldo, double taxa,
                const char *empresa = "01", int parcelas = 1)
    {
        auto c = f->connection();
        const QString n = QLatin1String(numero), e = QLatin1String(empresa);
        // The invoice's value is the sum of its parcels: two parcels of 100.00 give 200.00. Series
        // F01 is fixed, so the print calls must ask for the same one.
        c->exec("Insert Into CONTARECEBER (Empresa, Fatura, SerieDaFatura, Cnpj, Emissao, ValorDaFatura, Desconto, SituacaoDaFatura) "
                "Values (:Emp, :F, 'F01', '11.222.333/0001-44', :E, :V, 0, 'ATIVA')",
                {{"Emp", e}, {"F", n}, {"E", QDateTime(QDate(2026, 12, 1), QTime(0, 0))}, {"V", saldo * parcelas}});
        // Parcel p falls due p - 1 days after 5 January 2027 and is numbered like "001/002". The
        // first keeps `nosso` as given and later ones append p - 1: with "12345678901" the second
        // gets "123456789011". The dates stay valid up to 27 parcels.
        for (int p = 1; p <= parcelas; ++p)
            c->exec("Insert Into CONTARECEBERDUPLICATA (Empresa, Fatura, SerieDaFatura, Ordem, Vencimento, Portador, ValorDaDuplicata, "
                    "Saldo, Desconto, ValorTaxaBancaria, ValorJurosAoDia, ValorDaMulta, ValorDoJuros, Multa, NossoNumero) Values "
                    "(:Emp, :F, 'F01', :O, :V, :P, :S, :S, 0, :T, 0.33, 0, 0, 'NAO', :N)",
                    {{"Emp", e}, {"F", n}, {"O", QStringLiteral("%1/%2").arg(p, 3, 10, QLatin1Char('0')).arg(parcelas, 3, 10, QLatin1Char('0'))},
                     {"V", QDateTime(QDate(2027, 1, 5 + p - 1), QTime(0, 0))}, {"P", QLatin1String(conta)}, {"S", saldo}, {"T", taxa},
                     {"N", QLatin1String(nosso) + QString::number(p - 1).repeated(p > 1 ? 1 : 0)}});
        for (int i = 1; i <= conhecimentos; ++i) {
            // The key is the invoice's last four characters and the bill's number in eight digits:
            // bill 1 of 00000601 gets 060100000001. Invoices with the same last four characters
            // would share keys if both had bills.
            const QString controle = n.right(4) + QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'));
            c->exec("Insert Into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                    "Conhecimento, CnpjRemetente, CnpjDestinatario, CifFob, Volumes, Peso, ValorDaNota, FreteTotal) Values ('01', :K, '01', "
                    "'81', '82', 'UNI', :N, '22.333.444/0001-55', '11.222.333/0001-44', 'CIF', 2, 10.5, 1000, 100)",
                    {{"K", controle}, {"N", QStringLiteral("%1").arg(i, 9, 10, QLatin1Char('0'))}});
            c->exec("Insert Into CONTARECEBERCONHECIMENTO (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura, Situacao) Values "
                    "('01', :K, :Emp, :F, 'F01', 'FATURADO')",
                    {{"K", controle}, {"Emp", e}, {"F", n}});
            // Bill 1 gets NF01 to NF12 and the others NF01 alone, so 40 bills carry 12 + 39 = 51
            // invoices.
            for (int nf = 1; nf <= (i == 1 ? 12 : 1); ++nf)
                c->exec("Insert Into CONHECIMENTONOTAFISCAL (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico) Values "
                        "('01', :K, '22.333.444/0001-55', :N, '1', '01')",
                        {{"K", controle}, {"N", QStringLiteral("NF%1").arg(nf, 2, 10, QLatin1Char('0'))}});
        }
    }

    // Adds a service invoice and its link to `fatura`; both rows must carry the same `controle`.
    // The link is written for company 01 and series F01, so the invoice has to be one of those.
    void notaDeServico(const char *fatura, const char *controle, const char *nota)
    {
        auto c = f->connection();
        c->exec("Insert Into NOTAFISCALDESERVICO (FilialLancamento, Controle, NotaFiscal, SerieDaNotaFiscal, Cnpj, Emissao, TotalDaNota, "
                "AliquotaDoIss, TotalDoIss, ClasseCFOP, Cfop) Values ('01', :K, :N, 'UN', '11.222.333/0001-44', :E, 500, 5, 25, '5', '933')",
                {{"K", QLatin1String(controle)}, {"N", QLatin1String(nota)}, {"E", QDateTime(QDate(2026, 12, 10), QTime(0, 0))}});
        c->exec("Insert Into ContaReceberNotaFiscalServico (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura) Values "
                "('01', :K, '01', :F, 'F01')",
                {{"K", QLatin1String(controle)}, {"F", QLatin1String(fatura)}});
    }

    // Declared before f because the server is built from its options. Members are destroyed in
    // reverse order, so the database also outlives the server.
    test::BancoDoTeste banco{"cvblq_"};
    std::unique_ptr<test::ServerFixture> f;
    QTemporaryDir home;
    ui::RecordingMessageSink mensagens;
    print::PagePreviewHook previa;
    print::PagePrintHook impressao;
    print::TextOutputHook saidaDeTexto;
    // Laser pages by destination: vistos holds what went to the preview, paginasImpressas what
    // went to the printer. Tests that print more than once clear the list or count the total.
    QList<print::PageDocument> vistos, paginasImpressas;
    QList<print::TextDocument> impressos;
    bool imprimeOk = true;
};

} // namespace cv::collection::printouts::teste

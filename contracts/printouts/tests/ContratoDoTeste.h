/*
 * Starts a server over a test database, points the program's brokers and session settings at it,
 * and fills in one contract with plenty to print and one with next to nothing. A test calls
 * imprime, which goes through the contract dispatcher, and reads the captured document back either
 * as a grid of lines or as the single cells written. Settings, output hook and form outlive a
 * test, so SetUp keeps the former settings and hook, and TearDown puts them back and frees the
 * form while the server is still up.
 */
#pragma once
// The contract fixture the dot-matrix contract layouts print from: a trip with manifests and
// bills, a contract with entries and observations, one without; the printed jobs are caught by the
// output hook.
#include "contracts/printouts/Cfv.h"
#include "contracts/printouts/ImprimeContratoDeFrete.h"
#include "contracts/printouts/InstrumentosDeSubcontratacao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/IniFile.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/GoldenGrid.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::contracts::printouts;

namespace {

data::Param parDoInstrumento(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }
// Names the type outright, because the empty QVariant passed for a null amount carries none of its
// own.
data::Param realDoInstrumento(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v, data::FieldType::Float}; }

// A grid line's part from column `de`: each text at its column, blanks between.
QString colunasNaGrade(int de, std::initializer_list<std::pair<int, const char *>> partes)
{
    QString s;
    // Pads up to each column before adding its text, so the parts must come in ascending order.
    // From 52, "SALDO" is filled to 13 characters and the text for column 65 follows. A part that
    // is too long is not cut; it pushes the next one to the right.
    for (const auto &[coluna, texto] : partes)
        s = s.leftJustified(coluna - de, u' ') + QString::fromUtf8(texto);
    return s;
}

void textoDaInstalacaoNoTeste(const QString &pasta, const char *secao, const char *chave, const char *valor)
{
    os::IniFile ini(QDir(pasta).filePath(QStringLiteral("ContratoDeFrete.ini")));
    ini.writeString(QLatin1String(secao), QLatin1String(chave), QString::fromUtf8(valor));
    // ASSERT needs a function returning void and leaves only this one: after a failed save the
    // calling test still goes on.
    ASSERT_TRUE(ini.save());
}

class InstrumentoDeSubcontratacao : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Stands first so that a skip happens before any shared state is touched; `f` is then
        // still null, which is how TearDown knows there is nothing to undo.
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        c = f->connection();
        // Fixes the date the contracts print at 03/07/2026, apart from the issue date, so the
        // expected texts do not depend on the day of the run.
        f->setClock(QDateTime(QDate(2026, 7, 3), QTime(10, 30)));
        shell::TdmConexao &m = shell::dmConexao();
        m.ConnectionBroker_Operacional->setConnection(&f->socket(remote::identity::Operacional));
        m.ConnectionBroker_Licenca->setConnection(&f->socket(remote::identity::Licenca));
        shell::TConfig &k = shell::Config();
        // Must come before the assignments below: `k` refers to the session's own settings, not to
        // a copy.
        anterior = k;
        k.Filial = QStringLiteral("01");
        k.Login = QStringLiteral("MASTER");
        k.NomeFantasia = QStringLiteral("DEMONSTRACAO");
        k.RazaoSocial = QStringLiteral("TRANSPORTES DEMO LTDA");
        k.TipoDeEndereco = QStringLiteral("RUA ");
        k.Endereco = QStringLiteral("DAS FLORES ");
        k.Numero = QStringLiteral("100");
        k.Bairro = QStringLiteral("CENTRO");
        k.Cidade = QStringLiteral("SAO PAULO ");
        k.Uf = QStringLiteral("SP");
        k.Cep = QStringLiteral("01000-000");
        // Setting the hook answers the former one, kept for TearDown. The lambda holds `this`, so
        // it must not stay installed after the fixture is gone; the document is copied because the
        // job's own ends with the print.
        saida = print::setTextOutputHook([this](const print::TextDocument &d) {
            documentos.append(d);
            return true;
        });
        registraImpressaoDeContrato();

        // Insert when absent, then update: the row ends up with the same values whether or not the
        // database already had it. The name set by the update differs from the session's, which
        // lets a test tell the two sources apart.
        exec("INSERT INTO EMPRESA (Empresa, RazaoSocial, Cnpj) SELECT '01', 'TRANSPORTES DEMO LTDA', '11.222.333/0001-44' "
             "WHERE NOT EXISTS (SELECT 1 FROM EMPRESA WHERE Empresa='01')");
        exec("UPDATE EMPRESA SET Cnpj='11.222.333/0001-44', RazaoSocial='EMITENTE DO CONTRATO LTDA' WHERE Empresa='01'");
        // Only updates, so branch 01 has to exist in the test database already; 07 and 08 are
        // added next as destinations.
        exec("UPDATE FILIAL SET Sigla='MTZ', TipoDeEndereco='AV', Endereco='PAULISTA', Numero='900', Bairro='BELA VISTA', "
             "Cidade='SAO PAULO', Uf='SP', Cep='01310-100', Fone='11 3333-4444' WHERE Filial='01'");
        exec("INSERT INTO FILIAL (Filial, Empresa, Sigla, Cidade, Uf) VALUES ('07', '01', 'CPS', 'CAMPINAS', 'SP'), "
             "('08', '01', 'RIB', 'RIBEIRAO PRETO', 'SP')");
        // The driver's name has accented letters, for printing with and without accents. The owner
        // is another person and has neither Cnh nor Rg.
        exec("INSERT INTO MotoristaProprietario (CnpjCpf, Nome, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep, Telefone, "
             "Cnh, Rg) VALUES ('101.202.303-01', 'JOSÉ CONCEIÇÃO', 'RUA', 'DO MOTORISTA', '12', 'VILA NOVA', 'CAMPINAS', 'SP', "
             "'13000-000', '19 9999-0000', 'CNH-123', 'RG-77'), ('404.505.606-02', 'PEDRO DONO', 'AV', 'DO DONO', '5', 'JARDIM', "
             "'SANTOS', 'SP', '11000-000', '13 3222-1111', NULL, NULL)");
        exec("INSERT INTO VeiculoMarca (Marca, Descricao) VALUES ('VLV', 'VOLVO')");
        exec("INSERT INTO VeiculoTipo (Tipo, Descricao) VALUES ('CAV', 'CAVALO'), ('CAR', 'CARRETA')");
        exec("INSERT INTO Veiculo (Placa, Marca, Tipo, Cor, Ano, Cidade, Uf, CapacidadeCubica, Chassi, Certificado, Registro) VALUES "
             "('VGM-1001', 'VLV', 'CAV', 'BRANCA', '2020', 'CAMPINAS', 'SP', 90, '9BWZZZ377VT004251X', 'CERT-1', 'REG-1'), "
             "('CAR-2002', 'VLV', 'CAR', 'CINZA', '2019', 'SANTOS', 'SP', 0, NULL, NULL, NULL)");
        // Trips and contracts point at each other: the contract keys given here must match those
        // inserted further down, and the trip numbers there must match these.
        exec("INSERT INTO Viagem (Filial, NumeroDaViagem, Placa, Motorista, Proprietario, FilialContrato, ControleContrato) VALUES "
             "('01', '00000001', 'VGM-1001', '101.202.303-01', '404.505.606-02', '01', '000000000007'), "
             "('01', '00000002', 'VGM-1001', '101.202.303-01', '404.505.606-02', '01', '000000000008')");
        // three "VIA" manifests of trip 1 with bills, one of another series that no layout lists;
        // trip 2 has only the other series
        struct M {
            const char *viagem, *serie, *manifesto, *destino;
        };
        for (const M &x : {M{"00000001", "VIA", "00000011", "07"}, M{"00000001", "VIA", "00000012", "08"},
                           M{"00000001", "VIA", "00000013", "08"}, M{"00000001", "ROM", "00000014", "08"},
                           M{"00000002", "ROM", "00000021", "07"}})
            c->exec(QStringLiteral("INSERT INTO ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino) VALUES "
                                   "('01', :V, :S, :M, :D)"),
                    {parDoInstrumento("V", QLatin1String(x.viagem)), parDoInstrumento("S", QLatin1String(x.serie)), parDoInstrumento("M", QLatin1String(x.manifesto)),
                     parDoInstrumento("D", QLatin1String(x.destino))});
        // Manifest 11 adds up two bills, 2000 of weight and 300 of cubed weight; in 12 the cubed
        // weight is the larger; 13 weighs nothing at all.
        conhecimento("000000000001", "00000011", 1200, 300);
        conhecimento("000000000002", "00000011", 800, 0);
        conhecimento("000000000003", "00000012", 500, 1500);
        conhecimento("000000000004", "00000013", 0, 0);

        // Key 7 and number 70 differ on purpose of the checks: a layout printing one for the other
        // is noticed.
        contrato("01", "000000000007", "000000000070", "00000001");
        // Debit comes before credit in the arguments, and {} stores null. Credits are 4000 and
        // debits 1510.50, leaving 2489.50.
        lancamento("000000000007", "001", "001", {}, 4000);
        lancamento("000000000007", "002", "002", 1500.5, {});
        lancamento("000000000007", "003", "006", {}, {});   // both amounts null
        lancamento("000000000007", "004", "999", 10, {});   // a code without description
        for (const char *o : {"001", "002", "003"})
            c->exec(QStringLiteral("INSERT INTO ContratoDeFreteObservacao (Filial, Controle, Linha, Observacao) VALUES ('01', "
                                   "'000000000007', :L, :O)"),
                    {parDoInstrumento("L", QLatin1String(o)), parDoInstrumento("O", QStringLiteral("OBSERVACAO %1").arg(QLatin1String(o)))});
        // no entries, no observations, a trip without "VIA" manifests, no trailer
        contrato("01", "000000000008", "000000000080", "00000002");
        // contrato() gives both contracts the trailer CAR-2002, so it is taken away here.
        exec("UPDATE ContratoDeFrete SET SegundaPlaca=NULL WHERE Controle='000000000008'");
    }
    void TearDown() override
    {
        if (!f)
            return;
        // The order matters: the hook goes first as it refers to this fixture, the form is freed
        // while its server still runs, and the connection handle is let go before the server that
        // gave it.
        print::setTextOutputHook(saida);
        LiberaForm_Cfv();
        shell::Config() = anterior;
        c = {};
        f.reset();
    }
    void exec(const char *sql) { c->exec(QString::fromUtf8(sql)); }
    // Stores the bill and ties it to a "VIA" manifest of trip 1, the trip being fixed here. The
    // key serves as the bill's number as well.
    void conhecimento(const char *controle, const char *manifesto, double peso, double cubado)
    {
        c->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                               "SerieDoConhecimento, Conhecimento, Peso, PesoCubado) VALUES ('01', :C, '01', '01', '07', 'UNI', :C, "
                               ":P, :Q)"),
                {parDoInstrumento("C", QLatin1String(controle)), realDoInstrumento("P", peso), realDoInstrumento("Q", cubado)});
        c->exec(QStringLiteral("INSERT INTO ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto, FilialLancamento, "
                               "Controle) VALUES ('01', '00000001', 'VIA', :M, '01', :C)"),
                {parDoInstrumento("M", QLatin1String(manifesto)), parDoInstrumento("C", QLatin1String(controle))});
    }
    // Branch, vehicles, people and destination 08 are the same for both contracts. The issue date
    // is 15/06/2026, so a deadline of 30 days falls on 15/07/2026.
    void contrato(const char *filial, const char *controle, const char *numero, const char *viagem)
    {
        c->exec(QStringLiteral("INSERT INTO ContratoDeFrete (Filial, Controle, Contrato, FilialDestino, Emissao, Placa, SegundaPlaca, "
                               "Motorista, Proprietario, Situacao, FilialViagem, NumeroDaViagem) VALUES (:F, :C, :N, '08', :E, "
                               "'VGM-1001', 'CAR-2002', '101.202.303-01', '404.505.606-02', 'AGUARDANDO IMPRESSAO', :F, :V)"),
                {parDoInstrumento("F", QLatin1String(filial)), parDoInstrumento("C", QLatin1String(controle)), parDoInstrumento("N", QLatin1String(numero)),
                 parDoInstrumento("E", QDateTime(QDate(2026, 6, 15), QTime())), parDoInstrumento("V", QLatin1String(viagem))});
    }
    void lancamento(const char *controle, const char *seq, const char *codigo, const QVariant &debito, const QVariant &credito)
    {
        c->exec(QStringLiteral("INSERT INTO ContratoDeFreteLancamento (Filial, Controle, Sequencia, CodigoDoLancamento, Debito, "
                               "Credito) VALUES ('01', :C, :S, :K, :D, :R)"),
                {parDoInstrumento("C", QLatin1String(controle)), parDoInstrumento("S", QLatin1String(seq)), parDoInstrumento("K", QLatin1String(codigo)), realDoInstrumento("D", debito),
                 realDoInstrumento("R", credito)});
    }

    // Prints one contract and answers its only job.
    const print::TextDocument &imprime(const char *codigo, const char *controle = "000000000007", bool comAcento = true)
    {
        // The answer refers into this list, so each call invalidates the document of the one
        // before; copy what is needed across two prints.
        documentos.clear();
        EXPECT_TRUE(ImprimeContratoDeFrete("01", QLatin1String(controle), QLatin1String(codigo), comAcento, false));
        EXPECT_EQ(documentos.size(), 1);
        // ASSERT cannot be used in a function that returns a value; the exception ends the test as
        // failed instead of reading from an empty list.
        if (documentos.isEmpty())
            throw std::runtime_error("nothing printed");
        return documentos.last();
    }
    static QStringList grade(const print::TextDocument &d)
    {
        QStringList l;
        // A line holding a form feed separates the pages, so counting lines through the whole grid
        // is straightforward on page 1 only.
        for (qsizetype i = 0; i < d.pages.size(); ++i)
            l << (i ? QStringList{QStringLiteral("\f")} : QStringList()) << print::textGrid(d.pages[i], d.settings);
        return l;
    }
    // The texts written at a cell, in write order.
    static QStringList escritas(const print::TextDocument &d, int linha, int coluna)
    {
        // Reads the first page alone and needs it to exist. A caption struck twice shows up as two
        // texts here, where the grid would show one.
        QStringList l;
        for (const print::TextCell &x : d.pages[0].cells)
            if (x.line == linha && x.column == coluna)
                l << x.text;
        return l;
    }
    // A line number past the end gives an empty text, and trecho then answers empty as well.
    static QString linha(const print::TextDocument &d, int n) { return grade(d).value(n - 1); }
    // Columns from..to (counted from 1) of a grid line.
    static QString trecho(const print::TextDocument &d, int n, int de, int ate) { return linha(d, n).mid(de - 1, ate - de + 1); }

    // Declared before the server, which is built from its options; members are destroyed in
    // reverse, so the database outlasts the server.
    test::BancoDoTeste banco{"cvinstr_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle c;
    ui::RecordingMessageSink sink;
    print::TextOutputHook saida;
    shell::TConfig anterior;
    QList<print::TextDocument> documentos;
};

} // namespace

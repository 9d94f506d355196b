// The sales side's mailings and map book on the commercial server: the sender accounts read
// without their password (they are written only by GravarContaDeEmailDeEnvio), the map pages'
// provider, the screens' menu rows and the demo's rows for them.
#include "appserver/DbService.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "appserver/db/Providers.h"
#include "appserver/db/Schema.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"
#include "sales/informativos/Consultas.h"

#include <QByteArray>
#include <QDateTime>

// named, not anonymous: the library is compiled in unity batches beside files with their own
// `sql` and `s`
namespace cv::sales::servidor_dos_informativos {

namespace sql = sales::informativos;
using data::FieldType;
using data::Param;

QString s(const char *t) { return QString::fromUtf8(t); }

db::ProviderDef provedorTipoDeInformacao()
{
    db::ProviderDef def;
    def.name = QLatin1String(sql::ProviderTipoDeInformacao);
    def.sql = QLatin1String(sql::ContasDeEnvio);
    def.details = {db::DetailDef{QLatin1String(sql::NivelDaExecucao), QLatin1String(sql::ExecucaoDaConta),
                                 {{s("Filial"), s("Filial")}, {s("TipoDeInformacao"), s("TipoDeInformacao")}},
                                 {}}};
    // no account yet gives SQLite no types for these
    def.servedShape = db::servedFields(sql::NivelDaExecucao, {{"TipoDeInformacao", 30}, {"HoraDeExecucao", 5}},
                                       {{"DataDeExecucao", FieldType::DateTime}});
    def.readOnly = true;
    return def;
}

db::ProviderDef provedorMapa()
{
    db::ProviderDef def;
    def.name = QLatin1String(sql::ProviderMapa);
    def.sql = QLatin1String(sql::MapaNenhum);
    def.statements = {QLatin1String(sql::TodosOsMapas)};
    def.writeMenu = {QLatin1String(sql::TelaCadastroDeMapa)};
    def.allOrNothing = true;
    return def;
}

// A small 24-bit bitmap of a map page: a grid of streets on a pale ground, a river across.
QByteArray mapaDaDemo(int largura, int altura)
{
    const int linha = (largura * 3 + 3) / 4 * 4;
    QByteArray bmp;
    const auto u32 = [&bmp](quint32 v) {
        for (int i = 0; i < 4; ++i)
            bmp.append(char((v >> (8 * i)) & 0xff));
    };
    const auto u16 = [&bmp](quint16 v) { bmp.append(char(v & 0xff)).append(char(v >> 8)); };
    bmp.append("BM");
    u32(quint32(54 + linha * altura));
    u32(0);
    u32(54);
    u32(40);
    u32(quint32(largura));
    u32(quint32(altura));
    u16(1);
    u16(24);
    u32(0);
    u32(quint32(linha * altura));
    u32(2835);
    u32(2835);
    u32(0);
    u32(0);
    for (int y = 0; y < altura; ++y) {
        QByteArray l(linha, '\0');
        for (int x = 0; x < largura; ++x) {
            int r = 240, g = 236, b = 220;
            if (x % 40 < 3 || y % 40 < 3)
                r = g = b = 120;
            if (qAbs(y - altura / 2 - (x - largura / 2) / 4) < 6)
                r = 90, g = 150, b = 220;
            l[x * 3] = char(b);
            l[x * 3 + 1] = char(g);
            l[x * 3 + 2] = char(r);
        }
        bmp.append(l);
    }
    return bmp;
}

void semeiaDemonstracao(db::Connection &c)
{
    // every account says whether its sendings ask for confirmation
    c.exec(s("Update TipoDeInformacao set ConfirmacaoDeEnvio='NAO' where ConfirmacaoDeEnvio is null"));
    // the demo payer's address for the loading notices and the occurrences, and one notice sent
    // on its bill at the second branch the day the demo started
    const QString pagador = s("33.445.566/0001-86");
    db::insertIfMissing(c, s("CLIENTECONTATOTIPODECONTATO"), {s("TipoDeContato")}, {s("TipoDeContato")}, {s("E-MAIL")});
    for (const char *sistema : {"EMBARQUE", "OCORRENCIA"})
        db::insertIfMissing(c, s("CLIENTECONTATOSISTEMA"), {s("Cnpj"), s("TipoDeContato"), s("Sistema")},
                            {s("Cnpj"), s("TipoDeContato"), s("Contato"), s("Sistema")},
                            {pagador, s("E-MAIL"), s("logistica@tecidoscampinas.com.br"), QLatin1String(sistema)});
    const data::Params aviso{Param{s("FilialLancamento"), s("02")}, Param{s("Controle"), s("000000009420")}};
    if (c.scalar(s("Select Count(*) from CONHECIMENTO where FilialLancamento=:FilialLancamento and Controle=:Controle"), aviso).toInt() > 0 &&
        c.scalar(s("Select Count(*) from MercadoriaEmbarcada where FilialLancamento=:FilialLancamento and Controle=:Controle"), aviso).toInt() == 0) {
        const QDateTime agora = QDateTime::currentDateTime();
        c.exec(s("Insert into MercadoriaEmbarcada (FilialLancamento, Controle, Filial, NumeroDaViagem, Enviado, DataDeEnvio, DataHoraDeEnvio) "
                 "values (:FilialLancamento, :Controle, '02', '', 'SIM', :Dia, :Hora)"),
               aviso + data::Params{Param{s("Dia"), QDateTime(agora.date(), QTime(0, 0)), FieldType::DateTime},
                                    Param{s("Hora"), QDateTime(agora.date(), QTime(agora.time().hour(), agora.time().minute())), FieldType::DateTime}});
    }
    // two pages of the map book, one above the other
    for (const auto &[pagina, superior, inferior] : {std::tuple{"001", "", "002"}, std::tuple{"002", "001", ""}})
        if (c.scalar(s("Select Count(*) from Mapa where Pagina=:P"), {Param{s("P"), QLatin1String(pagina)}}).toInt() == 0)
            c.exec(s("Insert into Mapa (Pagina, Mapa, MapaSuperior, MapaInferior) values (:P, :M, :S, :I)"),
                   {Param{s("P"), QLatin1String(pagina)}, Param{s("M"), mapaDaDemo(640, 480), FieldType::Blob},
                    Param{s("S"), QLatin1String(superior)}, Param{s("I"), QLatin1String(inferior)}});
}

void registraInformativos(appserver::Server &, appserver::DbService *database)
{
    if (!database)
        return;
    const QString comercial = QLatin1String(remote::identity::Comercial.progId);
    database->providers(comercial).add(provedorTipoDeInformacao());
    database->providers(comercial).add(provedorMapa());
    auto conexao = database->database().acquire();
    db::Connection &c = *conexao;
    if (!db::isDemoDatabase(c))
        return;
    db::Transaction tx(c);
    registers::server::SemeiaMenuDoModulo(
        c, "Comercial",
        {{"3070", "0500", "Configurações de Envio de Email", "003.070", "Form_ConfiguraEmail"},
         {"3071", "0500", "Relatório de Clientes Informado por E-Mail", "003.071", "Form_ClienteInformadoPorEmail"},
         {"3072", "0500", "Clientes Cadastrados para Informação por E-Mail", "003.072", "Form_ClienteCadastradosParaEmail"},
         {"3073", "0500", "Correspondencia de Embarque", "003.073", "Form_CorrespEmbarqueNovo"},
         {"3074", "0500", "Impressão de Etiquetas com Base no Ranking", "003.074", "Form_Etiqueta"},
         {"3075", "0500", "Cadastro de Mapa", "003.075", "Form_CadastroDeMapa"}});
    semeiaDemonstracao(c);
    tx.commit();
}

} // namespace cv::sales::servidor_dos_informativos

CV_SERVER_MODULE(zz_sales_informativos, cv::sales::servidor_dos_informativos::registraInformativos)

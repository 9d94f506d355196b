#pragma once
// What the two pickup report screens ask the pickup server for: the choices of the screen as
// values, and how they travel as the arguments of the server's report methods. The server
// builds the statement from these values alone; no text of the workstation becomes SQL.

#include <QDate>
#include <QString>
#include <QVariantList>

namespace cv::pickups::relatorio {

inline constexpr auto ProviderRelatorio = "DataSetProvider_RelatorioDeColeta";
inline constexpr auto MetodoColetasDoCliente = "AbreRelatorioDeColetasDoCliente";
inline constexpr auto MetodoColetasDoSetor = "AbreRelatorioDeColetasDoSetor";

enum class OrdemDoCliente { Coleta, Remetente, Destinatario };
enum class OrdemDoSetor { Coleta, Remetente, Destinatario, Setor, Bairro };
enum class Movimento { TodosOsClientes, UmRemetente, UmDestinatario };
enum class Situacao { NaoEfetuadas, Canceladas, Efetuadas, Todas };

// The client's orders of one branch in a period: as sender or recipient ("Remetente"), or as
// recipient only ("Destinatário").
struct FiltroDoCliente {
    QString filial;
    QString cnpj;
    QDate inicio, fim;
    bool comoRemetente = true;
    OrdemDoCliente ordem = OrdemDoCliente::Coleta;

    QVariantList argumentos() const
    {
        return {filial, cnpj, inicio, fim, comoRemetente, int(ordem)};
    }
    static FiltroDoCliente de(const QVariantList &a)
    {
        FiltroDoCliente f;
        f.filial = a.value(0).toString().trimmed();
        f.cnpj = a.value(1).toString().trimmed();
        f.inicio = a.value(2).toDate();
        f.fim = a.value(3).toDate();
        f.comoRemetente = a.value(4).toBool();
        f.ordem = OrdemDoCliente(qBound(0, a.value(5).toInt(), 2));
        return f;
    }
};

// The orders of an origin branch by state; the destination branch empty for every branch.
struct FiltroDoSetor {
    QString filialOrigem;
    QString filialDestino;
    OrdemDoSetor ordem = OrdemDoSetor::Coleta;
    Movimento movimento = Movimento::TodosOsClientes;
    QString cnpj;
    Situacao situacao = Situacao::NaoEfetuadas;
    QDate inicio, fim;

    QVariantList argumentos() const
    {
        return {filialOrigem, filialDestino, int(ordem), int(movimento), cnpj, int(situacao), inicio, fim};
    }
    static FiltroDoSetor de(const QVariantList &a)
    {
        FiltroDoSetor f;
        f.filialOrigem = a.value(0).toString().trimmed();
        f.filialDestino = a.value(1).toString().trimmed();
        f.ordem = OrdemDoSetor(qBound(0, a.value(2).toInt(), 4));
        f.movimento = Movimento(qBound(0, a.value(3).toInt(), 2));
        f.cnpj = a.value(4).toString().trimmed();
        f.situacao = Situacao(qBound(0, a.value(5).toInt(), 3));
        f.inicio = a.value(6).toDate();
        f.fim = a.value(7).toDate();
        return f;
    }
};

// Whether a user of this level (USUARIO.Nivel, compared as text) may list the orders of
// branches other than the own one. The sector report's screen lists every branch from level
// "3" up; the client movement report's only at level "3".
inline bool listaOutrasFiliaisNoSetor(const QString &nivel) { return nivel.trimmed() >= QLatin1String("3"); }
inline bool listaOutrasFiliaisNoCliente(const QString &nivel) { return nivel.trimmed() == QLatin1String("3"); }

} // namespace cv::pickups::relatorio

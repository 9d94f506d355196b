#pragma once
// The management reports' statements, each declared once on the server with its name, the menu
// rows whose users may run it and its typed options. The screens send the options only: the
// server checks the right, takes each value as its type says, composes the statement in the
// common dialect with every value bound and sets it as the session's query of a read-only
// provider (DataSetProvider_Relatorio for the rows, DataSetProvider_RelatorioAuxiliar for a
// heading or a list read alongside), which the screen then opens in packets.

#include "platform/data/Provider.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QVariantMap>
#include <functional>

namespace cv::appserver { class Server; class DbService; struct UserIdentity; }

namespace cv::reports::server {

inline constexpr auto ProviderDasLinhas = "DataSetProvider_Relatorio";
inline constexpr auto ProviderAuxiliar = "DataSetProvider_RelatorioAuxiliar";
inline constexpr auto MetodoPrepara = "PreparaRelatorio";

enum class TipoDeOpcao {
    Dia,          // a date against a date-and-time column: from that day's 00:00
    UltimoDia,    // the period's last day, whole: bound as the next day's 00:00, compared with "<"
    DataHora,     // a picker's date and time, as sent
    Filial,       // a branch code (two characters)
    Lista,        // a list of texts (a series list); empty is refused
    Escolha,      // one of `itens`, each selecting a fixed clause of the statement
    Marca,        // a flag
    Texto,        // a free text, bound
};

struct Opcao {
    QString nome;
    TipoDeOpcao tipo = TipoDeOpcao::Texto;
    bool obrigatoria = true;
    QStringList itens = {};     // Escolha: the items allowed
    // Filial: for a user who is not privileged the server puts the session's branch here,
    // whatever the workstation sent (an empty value, "all", included).
    bool restrita = false;
};

// The options as the builder reads them, already checked and typed.
class Valores {
public:
    bool tem(const QString &nome) const;
    QString texto(const QString &nome) const;
    bool marca(const QString &nome) const;
    QDateTime quando(const QString &nome) const;
    QStringList lista(const QString &nome) const;
    QVariantMap &mapa() { return m_valores; }
    const QVariantMap &mapa() const { return m_valores; }
    // The server's clock when the call came (days counted against the server's date).
    QDateTime agora;

private:
    QVariantMap m_valores;
};

struct Consulta {
    QString sql;
    data::Params params;
    // "(:S0, :S1, ...)" for the texts of `lista`, each bound under `prefixo` + its index.
    QString emLista(const QStringList &lista, const QString &prefixo);
    void liga(const QString &nome, const QVariant &valor, data::FieldType tipo = data::FieldType::String);
};

struct Relatorio {
    QString nome;
    QStringList telas;                       // menu Form names whose users may run it
    QString provider = QLatin1String(ProviderDasLinhas);
    QList<Opcao> opcoes;
    std::function<Consulta(const Valores &)> monta;
};

// Registers a report; each report's unit declares its own (a later name replaces none: twice is
// a programming error and throws).
void declaraRelatorio(Relatorio r);
const Relatorio *relatorio(const QString &nome);
QStringList nomesDosRelatorios();

// The report's statement for `opcoes` as `usuario` may run it. Throws RemoteError: "denied" for an
// unknown report, "refused" for an option missing, unknown, of the wrong type or outside its list,
// each naming it. The right of the menu rows is the method's, checked before.
Consulta preparaConsulta(const Relatorio &r, const QVariantMap &opcoes, const appserver::UserIdentity &usuario,
                         const QDateTime &agora = {});

} // namespace cv::reports::server

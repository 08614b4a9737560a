if(/^https?:$/.test(location.protocol)&&"serviceWorker"in navigator)addEventListener("load",function(){try{navigator.serviceWorker.register("service-worker.js").catch(function(){})}catch(e){}})
